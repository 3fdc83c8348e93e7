/*
 * Lays three faulty quest tables over the content and hands the folder, with the fault texts
 * expected of it, to ExpectCheckFaults. The tables lean on each other: objectives and rewards name
 * quests of the first table, and one bad quest, lost, gathers most of the faults.
 */
#include "support/CheckFaults.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace ringpath {
namespace {

using testing::HasSubstr;

/// Quest tables laid over the content, each row breaking one rule.
TEST(QuestCheckTest, AQuestThatNamesSomethingUnknownOrWaitsOnItselfIsRejected)
{
    ScratchFolder overlay;
    overlay.Write("configData/QuestConfig.csv",
                  "questId,name,description,type,autoComplete,completeDialogueId,prerequisites\n"
                  "main_1_collect_wood,砍柴,,Main,1,,\n"
                  "loop_a,甲,,Main,1,,loop_b\n"
                  "loop_b,乙,,Main,1,,main_1_collect_wood|loop_a\n"
                  "lost,丙,,Mian,1,no_such_talk,nobody\n");
    overlay.Write("configData/QuestObjectiveConfig.csv", "questId,type,targetId,required,description\n"
                                                         "main_1_collect_wood,CollectItem,木材,2,\n"
                                                         "lost,CollectItem,金砖,1,\n"
                                                         "lost,KillMonster,巨龙,1,\n"
                                                         "lost,EnterMap,月球,1,\n"
                                                         "lost,BuildStructure,城堡,1,\n"
                                                         "lost,ReachDepth,很深,1,\n"
                                                         "lost,Kill,鹿,1,\n"
                                                         "ghost,KillMonster,鹿,1,\n");
    overlay.Write("configData/QuestRewardConfig.csv", "questId,type,itemId,amount\n"
                                                      "lost,Item,银砖,1\n"
                                                      "lost,Gold,金砖,1\n");
    ExpectCheckFaults(overlay.Path(), {
                                          "loop_a: its prerequisites lead round in a circle",
                                          "loop_b: its prerequisites lead round in a circle",
                                          "lost: its prerequisite \"nobody\" is no quest",
                                          "lost: its dialogue \"no_such_talk\" is not in",
                                          "QuestConfig:5: \"Mian\" is no known type",
                                          "lost objective 1: no item is called \"金砖\"",
                                          "lost objective 2: no monster is called \"巨龙\"",
                                          "lost objective 3: no map is called \"月球\"",
                                          "lost objective 4: no building row is \"城堡\"",
                                          "lost objective 5: the depth \"很深\" is no number",
                                          "QuestObjectiveConfig:8: \"Kill\" is no known type",
                                          "QuestObjectiveConfig:9: \"ghost\" is no quest",
                                          "lost reward 1: no item is called \"银砖\"",
                                          "QuestRewardConfig:3: \"Gold\" is no known type",
                                          // A quest that waits on itself or on nothing is out of a new game's reach.
                                          "QuestConfig loop_a: nothing in a new game leads to it",
                                          "QuestConfig loop_b: nothing in a new game leads to it",
                                          "QuestConfig lost: nothing in a new game leads to it",
                                      });
}

} // namespace
} // namespace ringpath
