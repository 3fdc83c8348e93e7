/*
 * Lays a faulty letter table over the content, runs ringpath-check on it and expects each fault by
 * its text, then the exact total.
 */
#include "support/Process.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace ringpath {
namespace {

using testing::HasSubstr;

TEST(LetterCheckTest, ALetterThatCanNeverArriveOrCarriesWhatDoesNotExistIsRejected)
{
    const ScratchFolder overlay;
    overlay.Write("configData/LetterConfig.csv", "letterId,title,sender,content,rewards\n"
                                                 "letter_老狼,信,老狼,话,\"木材:2,金条:1,石头,燧石:x,骨头:0\"\n"
                                                 "letter_grandpa_worry,信,羊,<b>话</b>,\n"
                                                 "letter_无名怪,信,谁,话,\n"
                                                 "note_鹿,信,谁,话,\n"
                                                 "letter_鹿,,谁,话,\n");
    const char* const reports[] = {
        "configData/LetterConfig: it has no letter letter_最后的信",
        "configData/LetterConfig:2 letter_老狼: there is no item 金条",
        "configData/LetterConfig:2 letter_老狼: \"石头\" is not an item, a colon and an amount",
        "configData/LetterConfig:2 letter_老狼: \"燧石:x\" is not an item, a colon and an amount",
        "configData/LetterConfig:2 letter_老狼: it gives 0 of 骨头",
        "configData/LetterConfig letter_grandpa_worry: its words hold markup",
        "configData/LetterConfig letter_无名怪: no enemy is called 无名怪",
        "configData/LetterConfig note_鹿: its id must begin with letter_",
        "configData/LetterConfig letter_鹿: it needs a title, a sender and words",
    };
    const auto [status, output] = Process::Run({Process::Built("ringpath-check"), "--overlay", overlay.Path()});
    EXPECT_EQ(status, 1);
    for (const char* report : reports)
        EXPECT_THAT(output, HasSubstr(report));
    // The total catches faults reported beyond the list, so a new faulty row needs its report
    // added above.
    EXPECT_THAT(output, HasSubstr(fmt::format("Faults: {}.", std::size(reports)))) << output;
}

} // namespace
} // namespace ringpath
