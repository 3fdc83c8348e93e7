#include "support/Process.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace ringpath {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A table of the real content with rows added below it.
std::string Extended(std::string_view table, std::string_view rows)
{
    std::ifstream real(std::string(RINGPATH_SOURCE_DIR "/content/") + std::string(table));
    std::ostringstream text;
    text << real.rdbuf();
    return text.str() + std::string(rows);
}

/// Items, recipes, a map and a skill laid over the content, each with one fault of reach, use or price, and one sound
/// item.
class ReachCheckTest : public testing::Test {
protected:
    void SetUp() override
    {
        overlay.Write("configData/ItemConfig.txt",
                      Extended("configData/ItemConfig.txt", "无源石&&材料&&0&&0.1&&0&0&0&1&0\n"
                                                            "甲石&&材料&&0&&0.1&&0&0&0&1&0\n"
                                                            "乙石&&材料&&0&&0.1&&0&0&0&1&0\n"
                                                            "金块&&材料&&0&&0.1&宝石&0&0&0&100&0\n"
                                                            "闲石&&材料&&0&&0.1&&0&0&0&1&0\n"
                                                            "好石&&材料&&0&&0.1&&0&0&0&1&0\n"));
        std::string definitions;
        for (const char* name : {"无源石", "甲石", "乙石", "闲石", "好石"})
            definitions += fmt::format("  {0}: {{itemName: {0}, icon: Sprites/Items/石头, basePrice: 1}}\n", name);
        definitions += "  金块: {itemName: 金块, icon: Sprites/Items/石头, basePrice: 100}\n";
        overlay.Write("ScriptableObjects/ItemSO/材料.yaml",
                      Extended("ScriptableObjects/ItemSO/材料.yaml", definitions));
        // 甲石 and 乙石 are made only of each other, and 甲石 of 无源石 as well, which nothing gives; 金块 is worth
        // more than the wood that it is made of costs at the vending machine.
        overlay.Write("configData/CraftFormulaConfig.txt",
                      Extended("configData/CraftFormulaConfig.txt", "甲石&甲石&工作台&&1&1乙石+1无源石\n"
                                                                    "乙石&乙石&工作台&&1&1甲石\n"
                                                                    "金块&金块&工作台&&1&1木材\n"
                                                                    "木材&木材&工作台&&1&2好石\n"));
        // Boxes of the first map hold 闲石, which nothing asks for, and 好石, which makes wood.
        overlay.Write("configData/ItemDropConfig.txt",
                      Extended("configData/ItemDropConfig.txt", "闲石&闲石&云杉原野&1&30&0.5&False&\n"
                                                                "好石&好石&云杉原野&1&30&0.5&False&\n"));
        // The wandering merchant sells 金块 for less than it pays for it.
        std::string merchant = Extended("MapBlock/流浪狼商人.yaml", "");
        merchant.insert(merchant.find("  exclusiveItems:\n") + 18,
                        "    - {itemName: 金块, price: 10, minStock: 1, maxStock: 1}\n");
        overlay.Write("MapBlock/流浪狼商人.yaml", merchant);
        // The only skill that makes a wound bleed becomes a plain swipe.
        overlay.Write("Skill/骨爪撕裂.yaml",
                      "DefaultAnimSkill:\n  skillInfo: {useType: 任意敌人即可施法, castTime: 1.3}\n");
        overlay.Write("ScriptableObjects/MapConfig/孤岛.yaml",
                      "asset: MapConfig\nmapName: 孤岛\nSize: 6\nisInfiniteMap: true\n");
    }

    std::string Check() const
    {
        return Process::Run({Process::Built("ringpath-check"), "--overlay", overlay.Path().string()}).output;
    }

    ScratchFolder overlay;
};

TEST_F(ReachCheckTest, WhatNothingLeadsToOrUsesAndWhatSellsAtAProfitAreFaults)
{
    const std::string output = Check();
    for (const char* fault : {
             "configData/ItemConfig 无源石: nothing in a new game leads to it",
             "configData/ItemConfig 甲石: nothing in a new game leads to it",
             "configData/ItemConfig 乙石: nothing in a new game leads to it",
             "configData/CraftFormulaConfig 甲石: nothing in a new game leads to it",
             "configData/CraftFormulaConfig 乙石: nothing in a new game leads to it",
             "ScriptableObjects/MapConfig 孤岛: nothing in a new game leads to it",
             "status 流血: nothing in a new game leads to it",
             "configData/ItemConfig 闲石: nothing uses it",
             "configData/CraftFormulaConfig 金块: 1 木材 at 8 from 售货机 cost 8, and the 1 金块 made of them sell for",
             "shop 流浪狼商人 sells 金块 (普通) for 20 and buys it back for",
         })
        EXPECT_THAT(output, HasSubstr(fault));
    // Dropped and made into wood, made of bought wood and kept for its worth, asked for by a recipe.
    for (const char* sound :
         {"ItemConfig 闲石: nothing in", "ItemConfig 好石", "ItemConfig 金块", "ItemConfig 无源石: nothing uses",
          "CraftFormulaConfig 木材", "status 中毒", "status 眩晕"})
        EXPECT_THAT(output, Not(HasSubstr(sound)));
}

} // namespace
} // namespace ringpath
