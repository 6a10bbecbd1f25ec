#pragma once

#include <functional>
#include <map>

#include "data/config/config.h"
#include "ui/panels/staff/yuan_gong_class.h"

namespace OrvModel {

/// The staff panel's list of the five kinds of worker ("pu gong"). It keeps the order of its first drawing,
/// highest level first, so that a row never moves away under the player's finger.
class WorkerList {
public:
    using TapAction = std::function<void(const Record<Staff>& worker, int level)>;

    WorkerList(const engine::ObjectHandle& scrollView, TapAction onWorkerTapped);

    /// Reloads the workers' levels and shows them. The first call makes the rows.
    void InitPuGong();

private:
    void AddWorker(const Staff& worker);

    TapAction onWorkerTapped_;
    engine::ObjectHandle yg_twoContent;
    engine::ObjectHandle yg_twoItem;
    /// The rows, by `Staff` id.
    std::map<int, YuanGongClass> PuGongClassDic;
};

}  // namespace OrvModel
