#include "engine/render/Picture.h"
#include "support/Process.h"

#include <gmock/gmock.h>

namespace ringpath {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

class CheckTest : public testing::Test {
protected:
    Process::Result Check() const
    {
        return Process::Run({Process::Built("ringpath-check"), "--overlay", overlay.Path()});
    }

    ScratchFolder overlay;
};

TEST_F(CheckTest, SoundContentPasses)
{
    overlay.Write("Sign.yaml", "# 𒀀 is never shown.\nLabel: {text: 狼 🐺 ▶}");
    const auto [status, output] = Check();
    EXPECT_EQ(status, 0) << output;
}

TEST_F(CheckTest, EveryFaultIsListedOnceWithItsPlace)
{
    struct Case {
        const char* file;
        const char* text;
        const char* report;
    };
    const Case cases[] = {
        {"Component.yaml", "name: A\nLabell: {}", "Component.yaml:2: Labell"},
        {"Field.yaml", "Label:\n  size: large", "Field.yaml:2: Label.size"},
        {"Nowhere.yaml", "use: no/such/widget", "Nowhere.yaml:1: "},
        {"Malformed.yaml", "a: [", "Malformed.yaml:"},
        {"Many.yaml", "many:\n  good: {}\n  bad: {asset: Nothing}", "Many.yaml:3: "},
        {"Scenes/Other.yaml", "children:\n  - {name: Eye, Camera: {size: 0}}", "Scenes/Other.yaml:2: "},
        {"Escaped.yaml", "name: A\nLabel: {text: \"\\U00012000\"}", "Escaped.yaml:2: no font has 𒀀 .U.12000"},
        {"table.csv", "a,b\n狼,𒀁", "table.csv:2: no font has 𒀁"},
        {"Circle.yaml", "{asset: Sprite, size: 10, sprite: Circle}", "Circle"},
        {"noise.ogg", "no sound", "noise.ogg: "},
    };
    for (const Case& each : cases)
        overlay.Write(each.file, each.text);

    const auto [status, output] = Check();
    EXPECT_EQ(status, 1);
    for (const Case& each : cases)
        EXPECT_THAT(output, ContainsRegex(each.report));
    EXPECT_THAT(output, HasSubstr(fmt::format("Faults: {}.", std::size(cases))));
}

TEST_F(CheckTest, APictureThatIsCutShortIsAFault)
{
    const std::filesystem::path file = overlay.Path() / "torn.png";
    Picture({64, 64}).SavePng(file);
    std::filesystem::resize_file(file, 50);
    const auto [status, output] = Check();
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, HasSubstr("torn"));
}

} // namespace
} // namespace ringpath
