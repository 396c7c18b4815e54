#pragma once
// MoveListPanel: the move list on screen: every move she owns with its input, in two columns.
// Opened from the training room and the in-play shop (her owned moves, read from the scene's
// combo manager) and from the combo shop (the shown page's moves, owned or not).
#include <string>
#include <vector>

#include "core/engine.h"
#include "core/move_list.h"

namespace game {

class MoveListPanel : public Behaviour<MoveListPanel> {
public:
    static constexpr const char* kTypeName = "MoveListPanel";
    static constexpr int LINES_PER_COLUMN = 17;

    // Set in the scene.
    Ref<Text> title, columnLeft, columnRight;

    // Her owned moves: the trees of the scene's combo manager in their order.
    void ShowOwned();
    // The moves of a combo shop page, each marked owned or not by the save data.
    void ShowComboPage(int page, const std::string& kind, const std::vector<int>& nodes);
    void Close();

    const std::vector<MoveEntry>& entries() const { return entries_; }
    bool Invoke(std::string_view operation) override;
    void Inspect(Inspector& out) const override;

private:
    void Show(const std::string& heading, std::vector<MoveEntry> entries, const std::vector<bool>& owned = {});
    std::vector<MoveEntry> entries_;
    float leftWidth_ = 0;  // the left column's own width
};

}  // namespace game
