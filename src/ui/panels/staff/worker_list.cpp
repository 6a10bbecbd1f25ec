/*
 * Shows the workers with their levels, making a row when an id first turns up and updating it in
 * place afterwards. Each drawing binds the tap anew, so the page opens with the level just loaded.
 */
#include "ui/panels/staff/worker_list.h"

#include <fmt/format.h>

#include <utility>

#include "data/save/collections.h"

namespace OrvModel {

WorkerList::WorkerList(const engine::ObjectHandle& scrollView, TapAction onWorkerTapped)
    : onWorkerTapped_(std::move(onWorkerTapped)),
      yg_twoContent(scrollView->Find("Viewport/Content")),
      yg_twoItem(yg_twoContent->Find("Item")) {}

void WorkerList::InitPuGong() {
    UnitFactory::GetPuGong();
    for (const auto& [id, level] : UnitFactory::State().PuGongDic) {
        const Record<Staff> worker = GetConfig<Staff>(id);
        if (!PuGongClassDic.contains(id)) {
            AddWorker(*worker);
        }
        const YuanGongClass& row = PuGongClassDic.at(id);
        row.scxName->text = fmt::format("{}级", level);
        // Level 0 means not yet hired. The tap is bound all the same, as hiring starts from the
        // page.
        row.mengBan->SetActive(level == 0);
        row.itemBtn->onClick.Set(std::bind_front(onWorkerTapped_, worker, level));
    }
}

// Fills in what does not depend on the level; InitPuGong does the rest.
void WorkerList::AddWorker(const Staff& worker) {
    const engine::ObjectHandle object = AddRow(yg_twoItem, yg_twoContent);
    YuanGongClass row(worker.Id, object, "scxNum/lvTxt");
    SetPicture(row.icon, worker.Icon);
    row.name->text = worker.Name;
    object->Find<engine::Text>("jianJieTxt")->text = worker.Info;
    PuGongClassDic.emplace(worker.Id, std::move(row));
}

}  // namespace OrvModel
