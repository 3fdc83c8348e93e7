/*
 * Lays a changed dialogue table over the real one and expects the checker to list exactly the
 * faults put into it. One dialogue is taken out, and rows are added at the end that name a missing
 * portrait, item, quest, map, action or dialogue. The line numbers in the expected reports are
 * worked out from the rows kept, so the real table can grow without a change here.
 */
#include "support/CheckFaults.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace ringpath {
namespace {

using testing::HasSubstr;

TEST(DialogueCheckTest, ADialogueThatNamesWhatDoesNotExistIsRejected)
{
    // The real table without the veteran's prompt, and below it rows that each name something missing.
    std::ifstream real(RINGPATH_SOURCE_DIR "/content/configData/DialogueConfig.csv");
    std::string table;
    int rows = 0;
    for (std::string line; std::getline(real, line);)
        if (!line.starts_with("veteran_skip_tutorial,")) {
            table += line + "\n";
            ++rows;
        }
    table += "tv_ending,路人,路人,<b>嗨</b>,0.03,,,GiveItem,金条,1\n"
             "tv_ending,老狼,,走吧。,0.03,去|留,tv_intro|nowhere,StartQuest,main_0_nothing,\n"
             "tv_ending,老狼,老狼,看地图。,0.03,,,UnlockMap,月亮,\n"
             "tv_ending,老狼,老狼,跳。,0.03,,,Teleport,云杉原野,\n"
             "tv_ending,老狼,老狼,记下。,0.03,,,9,x,\n"
             "tv_ending,老狼,老狼,完成。,0.03,,,CompleteQuest,main_1_collect_wood,\n"
             "tv_ending,老狼,老狼,拿着。,0.03,,,GiveItem,木材,0\n";
    const ScratchFolder overlay;
    overlay.Write("configData/DialogueConfig.csv", table);
    const auto row = [&](int added) { return fmt::format("configData/DialogueConfig:{} tv_ending: ", rows + added); };
    // Eleven faults, as rows 1 and 2 hold three each. Row 6 is sound and must add none, and of row
    // 2's two choices only the one to nowhere is reported. The dialogue taken out has no line left
    // to point at, so its report has no number.
    ExpectCheckFaults(overlay.Path(), {
                                          "configData/DialogueConfig: it has no dialogue veteran_skip_tutorial",
                                          row(1) + "there is no portrait UI/Portraits/路人",
                                          row(1) + "its words hold markup",
                                          row(1) + "there is no item 金条",
                                          row(2) + "its speaker 老狼 has no portrait",
                                          row(2) + "a choice leads to nowhere, which is no dialogue",
                                          row(2) + "there is no quest main_0_nothing",
                                          row(3) + "there is no map 月亮",
                                          row(4) + "Teleport is no action",
                                          row(5) + "9 is no action",
                                          row(7) + "it gives 0 of 木材, which is nothing",
                                      });
}

} // namespace
} // namespace ringpath
