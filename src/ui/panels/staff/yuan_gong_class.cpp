/*
 * Looks up the parts that both lists share by their paths in the row; HenList sets pinZhi and
 * checkId itself afterwards.
 */
#include "ui/panels/staff/yuan_gong_class.h"

namespace OrvModel {

YuanGongClass::YuanGongClass(int key, const engine::ObjectHandle& row, std::string_view captionPath)
    : id(key),
      icon(row->Find<engine::Image>("icon")),
      name(row->Find<engine::Text>("name")),
      mengBan(row->Find("mengBan")),
      scxObj(row->Find("scxNum")),
      scxName(row->Find<engine::Text>(captionPath)),
      itemBtn(row->Get<engine::Button>()) {}

}  // namespace OrvModel
