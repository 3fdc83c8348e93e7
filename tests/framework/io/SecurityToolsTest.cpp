/*
 * Checks the digest and cipher helpers against known values, by round trips and with input they
 * must refuse. Digests come as hexadecimal or Base64 text, and enciphered text as upper-case
 * hexadecimal digits.
 */
#include "framework/io/SecurityTools.h"

#include "engine/core/Text.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

TEST(SecurityToolsTest, DigestsMatchThePublishedVectors)
{
    // RFC 1321 and FIPS 180-2 give these for "abc".
    EXPECT_EQ(SecurityTools::GenerateMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(SecurityTools::GenerateMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The same sixteen bytes as the hexadecimal form above, here in Base64, so 24 characters in
    // place of 32.
    EXPECT_EQ(SecurityTools::ComputeMD5Hash("abc"), "kAFQmDzST7DWlj99KOF/cg==");
    EXPECT_EQ(SecurityTools::Sha256("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
    // The MD5 of the text "kAFQmDzST7DWlj99KOF/cg==".
    EXPECT_EQ(SecurityTools::GetDeviceCodeHash("abc"), "QirjYdQaP/NQhTyj8i8E8Q==");
}

TEST(SecurityToolsTest, EnciphersWithTheKeyAsItsOwnInitialisationVector)
{
    // With a zero key and vector, the first block of zeros enciphers to the published DES value 8CA64DE9C1B123A7;
    // a whole block of padding follows it.
    const std::string zeros(8, '\0');
    const std::string enciphered = SecurityTools::Encrypt(zeros, zeros);
    // Eight bytes of text and eight of padding make 16 bytes, at two digits each.
    EXPECT_EQ(enciphered.size(), 32u);
    EXPECT_TRUE(enciphered.starts_with("8CA64DE9C1B123A7")) << enciphered;
    EXPECT_EQ(SecurityTools::Decrypt(enciphered, zeros), zeros);
}

TEST(SecurityToolsTest, DecipheringGivesBackTheTextInEitherCase)
{
    // An empty text and one of exactly eight bytes test the padding at the edges of a block.
    for (const char* text : {"", "hello", "环途的狼走过一圈又一圈", "exactly8"}) {
        const std::string enciphered = SecurityTools::Encrypt(text, "ringpath");
        EXPECT_EQ(enciphered, Text::ToUpper(enciphered));
        EXPECT_EQ(SecurityTools::Decrypt(enciphered, "ringpath"), text);
        EXPECT_EQ(SecurityTools::Decrypt(Text::ToLower(enciphered), "ringpath"), text);
    }
    // The byte FF is not valid UTF-8 and comes back as the replacement character, so only valid
    // text survives the round trip.
    EXPECT_EQ(SecurityTools::Decrypt(SecurityTools::Encrypt("a\xff", "ringpath"), "ringpath"), "a\uFFFD");
}

TEST(SecurityToolsTest, AWrongKeyOrBrokenDigitsAreErrors)
{
    const std::string enciphered = SecurityTools::Encrypt("text", "ringpath");
    EXPECT_THROW(SecurityTools::Encrypt("text", "short"), Error);
    // The key is measured in bytes: these four characters take twelve in UTF-8, where eight are
    // needed.
    EXPECT_THROW(SecurityTools::Encrypt("text", "环途钥匙"), Error);
    // Leaves an odd number of digits, which cannot be paired into bytes.
    EXPECT_THROW(SecurityTools::Decrypt(enciphered.substr(1), "ringpath"), FormatError);
    EXPECT_THROW(SecurityTools::Decrypt("zz" + enciphered.substr(2), "ringpath"), FormatError);
    // The digits are still valid, but 14 of them make seven bytes, which is not a whole block.
    EXPECT_THROW(SecurityTools::Decrypt(enciphered.substr(2), "ringpath"), Error);
}

} // namespace
} // namespace ringpath
