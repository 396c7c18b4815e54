/*
 * Fills and opens the move list panel. ShowOwned reads the combo manager's three trees and
 * ShowComboPage describes the nodes it is given; both end in Show, which lays the lines out in two
 * columns and activates the panel.
 */
#include "training/move_list_panel.h"

#include <algorithm>

#include "combat/combo_manager.h"
#include "game/save_manager.h"

namespace game {

namespace {

// Keeps the tree's order and expects every pointer to be set.
std::vector<int> Nodes(const std::vector<std::unique_ptr<ComboNode>>& tree) {
    std::vector<int> out;
    for (const auto& n : tree) out.push_back(n->node);
    return out;
}

}  // namespace

void MoveListPanel::ShowOwned() {
    ComboManager* combo = FindObjectOfType<ComboManager>();
    if (!combo) {
        // Without a combo manager the panel still opens, built from three empty lists.
        Show("기술표", MoveList({}, {}, {}));
        return;
    }
    Show("기술표", MoveList(Nodes(combo->comboNodeList), Nodes(combo->comboNodeListRun), Nodes(combo->comboNodeListHold)));
}

void MoveListPanel::ShowComboPage(int page, const std::string& kind, const std::vector<int>& nodes) {
    const CommandList table = PlayerCommandTable();
    SaveManager* save = SaveManager::s_instance();
    const std::vector<int>* saved = nullptr;
    // Any kind other than "hold" or "run" falls back to the normal list. Without save data the
    // pointer stays null and every move is marked as not owned.
    if (save) saved = kind == "hold" ? &save->savedComboListHold : kind == "run" ? &save->savedComboListRun : &save->savedComboList;
    std::vector<MoveEntry> list;
    std::vector<bool> owned;
    for (int node : nodes) {
        list.push_back(DescribeNode(table, kind, node));
        owned.push_back(saved && std::find(saved->begin(), saved->end(), node) != saved->end());
    }
    Show("COMBO " + std::to_string(page) + " 기술표", std::move(list), owned);
}

void MoveListPanel::Show(const std::string& heading, std::vector<MoveEntry> entries, const std::vector<bool>& owned) {
    entries_ = std::move(entries);
    std::string left, right;
    for (size_t i = 0; i < entries_.size(); ++i) {
        std::string line = MoveLine(entries_[i]);
        // ShowOwned passes no flags, so its lines carry no mark.
        if (i < owned.size()) line += owned[i] ? "   (보유)" : "   (미보유)";
        // Only the left column is limited: 40 entries give 17 on the left and 23 on the right.
        std::string& column = static_cast<int>(i) < LINES_PER_COLUMN ? left : right;
        column += (column.empty() ? "" : "\n") + line;
    }
    if (Text* t = title.get()) t->text = heading;
    if (Text* t = columnLeft.get()) t->text = left;
    if (Text* t = columnRight.get()) t->text = right;
    // A short list takes the whole width, so its long lines do not wrap.
    if (Text* t = columnLeft.get())
        if (auto* r = t->gameObject().GetComponent<RectTransform>()) {
            // The original width is read once, before it is first doubled. Reading it on each call
            // would turn 400 into 800 and then 1600.
            if (leftWidth_ == 0) leftWidth_ = r->sizeDelta.x;
            r->sizeDelta.x = right.empty() ? leftWidth_ * 2.f : leftWidth_;
        }
    gameObject().SetActive(true);
    transform().SetAsLastSibling();  // above whatever opened it
}

void MoveListPanel::Close() { gameObject().SetActive(false); }

bool MoveListPanel::Invoke(std::string_view operation) {
    if (operation == "ShowOwned") ShowOwned();
    else if (operation == "Close") Close();
    else return false;
    return true;
}

void MoveListPanel::Inspect(Inspector& out) const { out.Field("entries", static_cast<int>(entries_.size())); }

}  // namespace game
