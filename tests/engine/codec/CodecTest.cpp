/*
 * Checks digests, ciphers, Base64 and gzip against known outputs, and checks that damaged input is
 * refused instead of being half decoded. Byte strings are written as hex or Base64 and compared
 * whole. The tests for reversible formats go both ways, so an error made alike in both directions
 * is still caught by the fixed vectors. Bad data raises FormatError, while keys and initial
 * vectors of a wrong size are expected to raise Error.
 */
#include "engine/codec/Base64.h"
#include "engine/codec/Cipher.h"
#include "engine/codec/Digest.h"
#include "engine/codec/Gzip.h"
#include "engine/core/Error.h"

#include <gmock/gmock.h>

namespace ringpath {
namespace {

// Takes two digits to a byte, so the text needs an even number of them; a last single digit would
// become a byte of its own.
Bytes FromHex(const std::string& hex)
{
    Bytes bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
    return bytes;
}

TEST(DigestTest, MatchesThePublishedVectors)
{
    EXPECT_EQ(ToHex(Digest::Md5({})), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(Digest::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ToHex(Digest::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// NIST SP 800-38A, F.2.1.
struct CipherTest : testing::Test {
    Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    // Two whole blocks of 16 bytes; unpadded holds the same two blocks enciphered, without the
    // block of padding that follows them.
    Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    Bytes unpadded = FromHex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2");
};

TEST_F(CipherTest, AesChainsBlocksAndAlwaysPads)
{
    const Bytes enciphered = Cipher::EncryptAes(plain, key, iv);
    // Text that already fills its blocks still gets a block of padding: 32 + 16 = 48 bytes.
    EXPECT_THAT(enciphered, testing::AllOf(testing::StartsWith(unpadded), testing::SizeIs(48)));
    EXPECT_EQ(Cipher::DecryptAes(enciphered, key, iv), plain);
    EXPECT_EQ(Cipher::DecryptAes(Cipher::EncryptAes({}, key, iv), key, iv), "");
}

TEST_F(CipherTest, RefusesWrongPaddingAndSizes)
{
    // The first is whole blocks, but its text ends in 0x51, which is no valid padding length; the
    // second is not whole blocks; the third lacks even the one block that an empty text yields.
    for (const Bytes& bad : {unpadded, unpadded.substr(1), Bytes()})
        EXPECT_THROW(Cipher::DecryptAes(bad, key, iv), FormatError);
    EXPECT_THROW(Cipher::EncryptAes(plain, "short", iv), Error);
    EXPECT_THROW(Cipher::DecryptAes(unpadded, key, "short"), Error);
}

// FIPS 81, the example of CBC mode, whose 24 bytes take a whole block of padding.
TEST_F(CipherTest, DesChainsBlocksAndAlwaysPads)
{
    const Bytes desKey = FromHex("0123456789abcdef");
    const Bytes desIv = FromHex("1234567890abcdef");
    const Bytes enciphered = Cipher::EncryptDes("Now is the time for all ", desKey, desIv);
    EXPECT_THAT(
        ToHex(enciphered),
        testing::AllOf(testing::StartsWith("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"), testing::SizeIs(64)));
    EXPECT_EQ(Cipher::DecryptDes(enciphered, desKey, desIv), "Now is the time for all ");
    // The character takes three bytes in UTF-8, so this covers a block that is partly padding.
    EXPECT_EQ(Cipher::DecryptDes(Cipher::EncryptDes("狼", "8 bytes!", "8 bytes!"), "8 bytes!", "8 bytes!"), "狼");
    // Cuts off the block of padding, so the last byte is the text's space, 32, too large for
    // padding in blocks of 8.
    EXPECT_THROW(Cipher::DecryptDes(enciphered.substr(0, 24), desKey, desIv), FormatError);
    EXPECT_THROW(Cipher::EncryptDes("text", key, desIv), Error) << "a key of AES's size";
}

TEST_F(CipherTest, DerivesTheKeyOfRfc6070)
{
    EXPECT_EQ(ToHex(Cipher::DeriveKey("password", "salt", 4096, 20)), "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633");
}

TEST_F(CipherTest, SecureRandomBytesDiffer)
{
    EXPECT_THAT(Cipher::SecureRandom(16), testing::AllOf(testing::SizeIs(16), testing::Ne(Cipher::SecureRandom(16))));
}

TEST(Base64Test, MatchesRfc4648)
{
    for (auto [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}}) {
        // The last pair yields both + and /, the two characters in which the alphabet for web
        // addresses differs.
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // White space and line breaks are skipped wherever they stand.
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYg==\n"), "foob");
}

TEST(Base64Test, RefusesStrayCharactersAndBadPadding)
{
    // Covers missing or excess padding, text after the padding, the web alphabet and a character
    // outside ASCII.
    for (const char* bad : {"Zg", "Zg=", "Z===", "====", "Zg=a", "Zg==Zg==", "Zm-_", "Z狼"})
        EXPECT_THROW(Base64::Decode(bad), FormatError) << bad;
}

TEST(GzipTest, ReadsAnotherProgramsStreamOnlyWhenItIsWhole)
{
    const Bytes packed = Base64::Decode("H4sIAAAAAAACA3vet/5lwxQAAKmPywYAAAA=");
    EXPECT_EQ(Gzip::Decompress(packed, 100), "环途");

    // Every shorter piece must fail, from the empty one to the one that lacks a single byte.
    for (std::size_t size = 0; size < packed.size(); ++size)
        EXPECT_THROW(Gzip::Decompress(packed.substr(0, size), 100), FormatError) << size;
    Bytes flipped = packed;
    // Lies past the ten bytes of the fixed gzip header.
    flipped[12] ^= 1;
    for (const Bytes& bad : {flipped, packed + "x", Bytes("{}")})
        EXPECT_THROW(Gzip::Decompress(bad, 100), FormatError);
}

TEST(GzipTest, UnpacksUpToTheLimitAndNoFurther)
{
    // One input shrinks a great deal and the other hardly at all. The limit counts unpacked bytes:
    // the exact size passes, and one byte less is refused.
    for (const Bytes& bytes : {Bytes(1'000'000, 'x'), Cipher::SecureRandom(50'000)}) {
        const Bytes packed = Gzip::Compress(bytes);
        // Compared outside the macro, so that a failure does not print a million bytes.
        EXPECT_TRUE(Gzip::Decompress(packed, bytes.size()) == bytes);
        EXPECT_THROW(Gzip::Decompress(packed, bytes.size() - 1), FormatError);
    }
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress({}), 0), "");
}

} // namespace
} // namespace ringpath
