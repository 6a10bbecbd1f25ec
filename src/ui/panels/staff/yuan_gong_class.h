#pragma once

#include "ui/framework/wiring.h"

namespace OrvModel {

/// YuanGong, "staff": one row of the staff panel, for a warehouse slot or for a kind of worker.
struct YuanGongClass {
    /// Takes the parts of `row` that both lists have. `captionPath` leads to the text on its badge.
    YuanGongClass(int key, const engine::ObjectHandle& row, std::string_view captionPath);

    /// The slot's number, or the `Staff` id.
    int id;
    ImageHandle icon;
    TextHandle name;
    /// The grey cover.
    engine::ObjectHandle mengBan;
    /// The slot's number; 0 for a worker.
    int checkId = 0;
    /// The badge. "scx" is "sheng chan xian", a production line, as the panel calls a nest.
    engine::ObjectHandle scxObj;
    /// A hen's nest, or a worker's level.
    TextHandle scxName;
    ButtonHandle itemBtn;
    /// "Quality": a hen's medal.
    ImageHandle pinZhi;
};

}  // namespace OrvModel
