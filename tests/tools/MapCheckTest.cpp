/*
 * Writes many small faulty maps into one overlay, runs ringpath-check once over them all and looks
 * for each map's expected reason in the output. Add() writes a map's file, Path() builds the ring
 * settings for maps that need spawns, and Reports() ties a reason to the map it was given for. A
 * map may draw further faults besides the expected one, so neither their number nor the exact
 * status is checked.
 */
#include "support/Process.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <sstream>

namespace ringpath {
namespace {

/// A map laid over the content that breaks one rule of walkable maps at a time.
class MapCheckTest : public testing::Test {
protected:
    // The fields are pasted in as top-level YAML, so they must be whole lines without indentation.
    // The file and its mapName share one name.
    void Add(std::string_view name, std::string_view fields) const
    {
        overlay.Write(fmt::format("ScriptableObjects/MapConfig/{}.yaml", name),
                      fmt::format("asset: MapConfig\nmapName: {}\n{}", name, fields));
    }

    /// Whether one line of the report names the map and holds the text.
    static bool Reports(const std::string& output, std::string_view name, std::string_view text)
    {
        // The colon after the name keeps a search for 试验孤图 from matching a line about 试验孤图_Boss.
        const std::string place = fmt::format("ScriptableObjects/MapConfig/{}: ", name);
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);)
            if (line.find(place) != std::string::npos && line.find(text) != std::string::npos)
                return true;
        // An empty text is found in every line, so with it the result tells whether the map is
        // mentioned at all.
        return false;
    }

    ScratchFolder overlay;
};

/// An empty outer ring and a path with these spawns.
std::string Path(std::string_view spawns, std::string_view settings = "")
{
    // Doubled braces come out of fmt::format as single ones. The settings join ring 1 ahead of its
    // spawns, so they need four spaces of indentation and a closing line break; spawn lines need
    // six.
    return fmt::format("ringConfigs:\n  - {{ringIndex: 0}}\n  - ringIndex: 1\n{}    spawns:\n{}", settings, spawns);
}

TEST_F(MapCheckTest, AMapThatBreaksARuleIsRejectedWithItsReason)
{
    struct Case {
        const char* name;
        std::string fields;
        const char* report;
    };
    // A depth of 3 lies within the 1 to 10 allowed for boss maps, so the cases built on it do not
    // fail for their depth.
    const std::string boss = "isBossMap: true\nmaxDepth: 3\n";
    // The figures sit just past a limit where there is one: Size 3 against 4, least amount 3
    // against 2. 试验商人 has no stage weights at all, while 试验暗门 enables them but leaves the four at
    // 0 and weights only an override; both must get the same reason.
    const Case cases[] = {
        {"试验_Boss", "maxDepth: 12\nisBossMap: true\n", "a maxDepth of 1 to 10"},
        {"试验无出口", "maxDepth: 31\n", "floor 31 is the last and has no exit"},
        {"试验起点", "maxDepth: 30\nstartCoordinate: [2, 1]\n", "the start must be (1, 1)"},
        {"试验小图", "Size: 3\nmaxDepth: 30\n", "Size 3 is below 4"},
        {"试验孤图", "maxDepth: 30\n", "needs its boss map 试验孤图_Boss"},
        {"试验浅图", "maxDepth: 12\n", "a maxDepth of 14 or more for its mid entry, not 12"},
        {"试验断层", "maxDepth: 33\n", "a maxDepth of 33 shows a deep entry that starts past the last floor"},
        {"试验宝座_Boss",
         boss + "bossCoord: [2, 2]\nSize: 6\n" + Path("      - {type: Monster, prefabName: 鹿, isBoss: true}\n"),
         "bossCoord (2, 2) is not on the path"},
        {"试验无王_Boss",
         boss + Path("      - {type: Monster, prefabName: 鹿}\n      - {type: Monster, prefabName: 猪}\n"),
         "the path's boss entry"},
        {"试验混战_Boss",
         boss + Path("      - {type: Monster, prefabName: 鹿, isBoss: true}\n      - {type: Monster, prefabName: 猪}\n",
                     "    mixedMonsterSpawn: true\n"),
         "mixes its camps and needs two monster kinds"},
        {"试验商人_Boss", boss + Path("      - {type: Merchant, prefabName: 流浪狼商人}\n"),
         "needs enabled stage weights"},
        {"试验暗门_Boss",
         boss + Path("      - {type: Merchant, prefabName: 流浪狼商人, stageWeights: {enableStageWeight: true, "
                     "entranceWeight: 0, shallowWeight: 0, centerWeight: 0, deepWeight: 0, "
                     "stageDepthOverrides: [{stage: Entrance, weight: 5}]}}\n"),
         "needs enabled stage weights"},
        {"试验数量_Boss",
         boss + Path("      - {type: Monster, prefabName: 鹿, isBoss: true, minAmount: 3, maxAmount: 2}\n"),
         "least amount 3 above its greatest 2"},
        {"试验无名_Boss", boss + Path("      - {type: Monster, prefabName: 狼人, isBoss: true}\n"),
         "no Body/ template"},
        {"试验倒序_Boss", boss + "ringConfigs:\n  - {ringIndex: 1}\n", "ring 1 stands at place 0"},
        {"试验无景_Boss", boss, "names no backdrop"},
        {"试验半景_Boss", boss + "backdrop: Backdrops/试验半景\n", "backdrop 试验半景 has no Walk with a Backdrop"},
        {"试验空景_Boss", boss + "backdrop: Backdrops/试验半景\n",
         "backdrop 试验半景 has no Battle with a SpriteRenderer"},
    };
    // A place whose walk has no picture and whose battle has none at all.
    overlay.Write("Backdrops/试验半景.yaml", "children:\n  - {name: Walk, Backdrop: {top: \"#101e22\"}}\n");
    for (const Case& each : cases)
        Add(each.name, each.fields);
    const auto [status, output] = Process::Run({Process::Built("ringpath-check"), "--overlay", overlay.Path()});
    EXPECT_NE(status, 0);
    // The whole output is printed with a missing reason, since the fault may stand there in other
    // words.
    for (const Case& each : cases)
        EXPECT_TRUE(Reports(output, each.name, each.report)) << each.name << ": " << each.report << "\n" << output;
    EXPECT_FALSE(Reports(output, "云杉原野", "")) << "the game's own maps pass";
}

} // namespace
} // namespace ringpath
