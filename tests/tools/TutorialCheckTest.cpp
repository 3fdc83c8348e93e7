/*
 * Builds a tutorial table with one required tutorial left out and a lesson whose steps are mostly
 * faulty, then checks ringpath-check's reports and their total.
 */
#include "support/Process.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace ringpath {
namespace {

using testing::HasSubstr;

TEST(TutorialCheckTest, AStepThatNamesWhatDoesNotExistOrWouldEndUnseenIsRejected)
{
    // Every tutorial the game starts by name is there but one, each with a sound dialogue step.
    std::string table = "tutorialId,step,name,next,type,dialogue,target,text,speaker,w,h\n";
    for (const char* id :
         {"tutorial_1_old_wolf", "tutorial_2_first_adventure", "tutorial_3_explore_map", "tutorial_4_map_resources",
          "tutorial_6_submap_first", "tutorial_6_submap_second", "tutorial_7_battle", "tutorial_8_first_evac",
          "tutorial_9_first_build", "tutorial_10_quest_intro", "tutorial_10_buildings", "tutorial_levelup",
          "tutorial_workbench", "tutorial_workbench_backpack", "tutorial_campfire"})
        table += fmt::format("{},0,,,Dialogue,tutorial_old_wolf,,,,,\n", id);
    // Step 0 draws three reports: its type is spelled in small letters, its next tutorial is
    // unknown and it has no dialogue. Step 3 is sound and is there for step 4, whose target Craft
    // is the beginning of step 3's CraftButton.
    table += "lesson,0,课,nowhere,highlightui,,CraftButton,,,,\n"
             "lesson,1,,,Dialogue,no_such_talk,,,,,\n"
             "lesson,2,,,HighlightBuilding,,城堡,,,,\n"
             "lesson,3,,,HighlightUI,,CraftButton,,,,\n"
             "lesson,4,,,HighlightUI,,Craft,,,,\n"
             "lesson,5,,,HighlightUI,,,,,,\n"
             "lesson,6,,,HighlightArea,,,,,wide,80\n";
    const ScratchFolder overlay;
    overlay.Write("configData/TutorialConfig.csv", table);
    const char* const reports[] = {
        "configData/TutorialConfig:17: unknown step type \"highlightui\"",
        "configData/TutorialConfig:23: the hole's size \"wide\" by \"80\" is not two numbers",
        "configData/TutorialConfig: the tutorial \"tutorial_campfire_quickbar\" is missing",
        "configData/TutorialConfig lesson: its next tutorial \"nowhere\" is not in the table",
        "configData/TutorialConfig lesson step 0: no dialogue \"\" in configData/DialogueConfig",
        "configData/TutorialConfig lesson step 1: no dialogue \"no_such_talk\"",
        "configData/TutorialConfig lesson step 2: no building \"城堡\"",
        "configData/TutorialConfig lesson step 4: its target \"Craft\" and the step before's \"CraftButton\"",
        "configData/TutorialConfig lesson step 5: a control step needs a target",
    };
    const auto [status, output] = Process::Run({Process::Built("ringpath-check"), "--overlay", overlay.Path()});
    EXPECT_EQ(status, 1);
    for (const char* report : reports)
        EXPECT_THAT(output, HasSubstr(report));
    // Nine reports and no more: a fault found in one of the fifteen sound rows or in step 3 would
    // raise the total and fail here.
    EXPECT_THAT(output, HasSubstr(fmt::format("Faults: {}.", std::size(reports)))) << output;
}

} // namespace
} // namespace ringpath
