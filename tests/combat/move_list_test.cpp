// The move list is spelt from the command table: every input it shows, typed back in, is the
// command and the node the combo manager would recognise.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "combat/combo_manager.h"
#include "core/command.h"
#include "core/move_list.h"

namespace {

using game::CommandList;

// The input words of a spelt skill facing right ("↓→P" → down, right, punch).
std::vector<std::string> WordsOf(const std::string& spelt) {
    static const std::map<std::string, std::string> symbols{{"↑", "up"}, {"↓", "down"}, {"→", "right"},
                                                            {"←", "left"}, {"P", "punch"}, {"K", "kick"}};
    std::vector<std::string> words;
    for (size_t i = 0; i < spelt.size();) {
        bool found = false;
        for (const auto& [symbol, word] : symbols)
            if (spelt.compare(i, symbol.size(), symbol) == 0) {
                words.push_back(word);
                i += symbol.size();
                found = true;
                break;
            }
        if (!found) return {};
    }
    return words;
}

// The skill the table recognises for these words entered facing right (as SelectCommand would:
// the longest completed command that fits the facing).
std::string Recognise(const CommandList& table, const std::vector<std::string>& words) {
    std::string best;
    size_t length = 0;
    for (const auto& c : table)
        if (c->inputs == words && c->startDirection == 1 && c->inputs.size() > length) {
            best = c->commandName;
            length = c->inputs.size();
        }
    return best;
}

TEST(MoveList, EveryShownInputTypedBackPerformsItsNode) {
    const CommandList table = game::PlayerCommandTable();
    game::ComboManager manager;  // only its node arithmetic
    const std::vector<int> normal{1, 11, 111, 1111, 1117, 2, 22, 222, 2222, 4, 5, 6, 12, 121, 1118, 2224, 11171, 11172, 11182};
    const std::vector<int> run{1, 2, 12, 22};
    const std::vector<int> hold{1, 2, 3, 31, 32, 312, 322};
    const auto list = game::MoveList(normal, run, hold);
    ASSERT_EQ(list.size(), 3 + normal.size() + run.size() + hold.size());
    int checked = 0;
    for (const auto& entry : list) {
        if (entry.node == 0) continue;
        std::istringstream groups(entry.input);
        std::string group;
        std::vector<std::string> skills;
        while (groups >> group) {
            if (group == "→→" || group == "잡기") continue;  // the way into the run or the hold
            const std::string skill = Recognise(table, WordsOf(group));
            ASSERT_FALSE(skill.empty()) << entry.name << ": \"" << group << "\" is no command";
            skills.push_back(skill);
        }
        const auto chain = manager.CalNodesForCombo(skills);
        ASSERT_FALSE(chain.empty()) << entry.name;
        EXPECT_EQ(chain.back(), entry.node) << entry.kind << " " << entry.name << " " << entry.input;
        EXPECT_EQ(entry.input.rfind("→→ ", 0) == 0, entry.kind == "run") << entry.input;
        ++checked;
    }
    EXPECT_EQ(checked, 30);
}

TEST(MoveList, SpellsTheKnownMovesInKorean) {
    struct Case {
        const char* kind;
        int node;
        const char* name;
        const char* input;
    };
    const Case cases[] = {
        {"normal", 1, "펀치", "P"},
        {"normal", 1117, "펀치 ×3 → 스매시 펀치", "P P P ←→P"},
        {"normal", 2224, "킥 ×3 → 와류각", "K K K ↓→K"},
        {"normal", 5, "훅 펀치", "→→P"},
        {"run", 12, "달리며 펀치 → 킥", "→→ P K"},
        {"hold", 3, "잡고 와류권", "잡기 ↓→P"},
        {"hold", 322, "잡고 와류권 → 킥 ×2", "잡기 ↓→P K K"},
    };
    const CommandList table = game::PlayerCommandTable();
    for (const auto& c : cases) {
        const auto e = game::DescribeNode(table, c.kind, c.node);
        EXPECT_EQ(e.name, c.name) << c.node;
        EXPECT_EQ(e.input, c.input) << c.node;
    }
    const auto list = game::MoveList({1}, {}, {});
    EXPECT_EQ(list.front().name, "달리기");
    EXPECT_EQ(list.front().input, "→→");
    EXPECT_EQ(game::SkillInput(table, "waryugen"), "↓→P");
    EXPECT_EQ(game::SkillInput(table, "no such skill"), "");
}

}  // namespace
