/*
 * Packs and unpacks whole gzip streams in memory with zlib. Packing takes one call into a buffer
 * of sufficient size; unpacking cannot know its size ahead, so it goes chunk by chunk up to the
 * caller's limit.
 */
#include "engine/codec/Gzip.h"

#include "engine/core/Error.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <zlib.h>

#include <memory>

namespace ringpath::engine {
namespace {

// The added 16 makes zlib use the gzip header and trailer in place of its own.
constexpr int gzipWindowBits = MAX_WBITS + 16;
constexpr int memoryLevel = 8;
constexpr std::size_t chunkSize = 16384;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(ByteView input)
{
    return {.next_in = Octets(input), .avail_in = static_cast<uInt>(CheckedSize(input))};
}

void WriteInto(z_stream& stream, Bytes& output)
{
    stream.next_out = WritableOctets(output);
    stream.avail_out = CheckedSize(output);
}

} // namespace

Bytes Gzip::Compress(ByteView bytes)
{
    z_stream stream = StreamOver(bytes);
    const int status =
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzipWindowBits, memoryLevel, Z_DEFAULT_STRATEGY);
    Require(status == Z_OK, "compression cannot start");
    const StreamCloser closer(&stream, deflateEnd);

    // The bound depends on the settings above, so it is asked after they are made, and it lets one
    // call finish the stream.
    Bytes packed(deflateBound(&stream, bytes.size()), '\0');
    WriteInto(stream, packed);
    Require(deflate(&stream, Z_FINISH) == Z_STREAM_END, "compression failed");
    packed.resize(stream.total_out);
    return packed;
}

Bytes Gzip::Decompress(ByteView packed, std::size_t maxUnpackedSize)
{
    z_stream stream = StreamOver(packed);
    Require(inflateInit2(&stream, gzipWindowBits) == Z_OK, "decompression cannot start");
    const StreamCloser closer(&stream, inflateEnd);

    Bytes bytes;
    Bytes chunk(chunkSize, '\0');
    int status = Z_OK;
    while (status == Z_OK) {
        WriteInto(stream, chunk);
        status = inflate(&stream, Z_NO_FLUSH);
        // Checked before appending, so the result never outgrows the limit: with a limit of 20000,
        // a second full chunk brings the total to 32768 and is refused.
        if (stream.total_out > maxUnpackedSize)
            throw FormatError(fmt::format("the gzip stream unpacks to more than {} bytes", maxUnpackedSize));
        bytes.append(chunk, 0, chunk.size() - stream.avail_out);
    }
    // A stream that breaks off ends the loop without `Z_STREAM_END`. Bytes after the end are
    // refused too, even a second gzip member.
    if (status != Z_STREAM_END || stream.avail_in > 0)
        throw FormatError("malformed gzip stream");
    return bytes;
}

} // namespace ringpath::engine
