/*
 * Draws text in the world as strokes of debug lines. DebugDrawText walks the decoded characters
 * with a pen and hands each visible one to DebugDrawChar, which looks up its strokes in a table
 * built on first use and only read after that. Each stroke then passes through the flat overload
 * of DebugDrawLines, which pairs the coordinates into points, and on to the point overload, which
 * alone applies position and size and adds the segments. The strokes have no depth, so the text
 * lies in the x-y plane whichever way the camera looks.
 */
#include "DebugTools.h"

#include "engine/core/Text.h"
#include "engine/render/world/DebugLines.h"

#include <map>
#include <vector>

namespace ringpath::game {
namespace {

/// Strokes of flat coordinates in a unit cell, x to the right and y up.
using Glyph = std::vector<std::vector<float>>;

// This stroke and the two below are globals that Glyphs copies on its first call, so that call
// must come after the globals of this file are constructed. Text drawn from another global's
// constructor could run too early.
const std::vector<float> dot{0.515f, 0.157f, 0.469f, 0.148f, 0.469f, 0.117f, 0.515f, 0.123f, 0.503f, 0.169f};
const std::vector<float> comma{0.53f, 0.22f, 0.5f, 0.12f, 0.42f, 0.0f};
// The first point is repeated at the end because DebugDrawLines joins neighbours only and does not
// close a stroke. Nine points give the eight sides.
const std::vector<float> ring{0.5f,  0.95f, 0.27f, 0.8f,  0.22f, 0.5f,  0.27f, 0.2f, 0.5f,
                              0.05f, 0.73f, 0.2f,  0.78f, 0.5f,  0.73f, 0.8f,  0.5f, 0.95f};

// Returns a copy moved up and leaves the original as it was. The y values sit at the odd indices,
// so the loop starts at 1 and steps by 2: Raised(dot, 0.5f) turns the first point (0.515, 0.157)
// into (0.515, 0.657), which makes the upper dot of the colon.
std::vector<float> Raised(const std::vector<float>& stroke, float by)
{
    std::vector<float> raised = stroke;
    for (std::size_t i = 1; i < raised.size(); i += 2)
        raised[i] += by;
    return raised;
}

// One stroke goes up the left leg, down the right one, back up to the bar and across it. The table
// in Glyphs has no entry for the letter A, so a real A is drawn through this fallback too.
const Glyph& DefaultGlyph()
{
    static const Glyph a{{0.317f, 0.041f, 0.5f, 0.98f, 0.749f, 0.062f, 0.625f, 0.501f, 0.408f, 0.507f}};
    return a;
}

// Each inner list is one stroke drawn without lifting the pen, and a new list starts a new one:
// the plus needs two, or a line would join its bars. Letters are keyed by their capitals only, so
// a small letter passed straight to DebugDrawChar finds no entry and gets the default glyph.
const std::map<char32_t, Glyph>& Glyphs()
{
    static const std::map<char32_t, Glyph> glyphs{
        {U'(', {{0.6f, 0.95f, 0.42f, 0.75f, 0.38f, 0.5f, 0.42f, 0.25f, 0.6f, 0.05f}}},
        {U')', {{0.4f, 0.95f, 0.58f, 0.75f, 0.62f, 0.5f, 0.58f, 0.25f, 0.4f, 0.05f}}},
        {U'+', {{0.25f, 0.5f, 0.75f, 0.5f}, {0.5f, 0.25f, 0.5f, 0.75f}}},
        {U',', {comma}},
        {U';', {comma}},
        {U'-', {{0.277f, 0.51f, 0.716f, 0.51f}}},
        {U'.', {dot}},
        {U':', {dot, Raised(dot, 0.5f)}},
        {U'_', {{0.2f, 0.02f, 0.8f, 0.02f}}},
        {U'0', {{0.5f, 0.95f, 0.3f,  0.8f, 0.25f, 0.5f, 0.3f, 0.2f,  0.5f, 0.05f,
                 0.7f, 0.2f,  0.75f, 0.5f, 0.7f,  0.8f, 0.5f, 0.95f, 0.3f, 0.2f}}},
        {U'1', {{0.35f, 0.75f, 0.52f, 0.95f, 0.52f, 0.05f}}},
        {U'2', {{0.28f, 0.78f, 0.4f, 0.92f, 0.6f, 0.93f, 0.72f, 0.78f, 0.68f, 0.6f, 0.28f, 0.05f, 0.75f, 0.05f}}},
        {U'3',
         {{0.28f, 0.88f, 0.5f, 0.95f, 0.7f, 0.85f, 0.7f, 0.62f, 0.45f, 0.52f, 0.72f, 0.4f, 0.72f, 0.15f, 0.5f, 0.05f,
           0.28f, 0.12f}}},
        {U'4', {{0.62f, 0.05f, 0.62f, 0.95f, 0.25f, 0.35f, 0.78f, 0.35f}}},
        {U'5',
         {{0.72f, 0.95f, 0.32f, 0.95f, 0.3f, 0.55f, 0.55f, 0.6f, 0.72f, 0.45f, 0.7f, 0.15f, 0.5f, 0.05f, 0.28f,
           0.12f}}},
        {U'6', {{0.68f, 0.9f,  0.5f, 0.95f, 0.32f, 0.8f,  0.27f, 0.45f, 0.3f,  0.15f,
                 0.5f,  0.05f, 0.7f, 0.15f, 0.72f, 0.38f, 0.52f, 0.52f, 0.28f, 0.42f}}},
        {U'7', {{0.25f, 0.95f, 0.75f, 0.95f, 0.42f, 0.05f}}},
        {U'8', {{0.5f,  0.52f, 0.3f,  0.65f, 0.32f, 0.88f, 0.5f,  0.95f, 0.68f, 0.88f, 0.7f,  0.65f, 0.5f,
                 0.52f, 0.27f, 0.38f, 0.3f,  0.12f, 0.5f,  0.05f, 0.7f,  0.12f, 0.73f, 0.38f, 0.5f,  0.52f}}},
        {U'9', {{0.72f, 0.58f, 0.5f,  0.48f, 0.3f,  0.6f,  0.3f,  0.85f, 0.5f, 0.95f,
                 0.7f,  0.85f, 0.72f, 0.5f,  0.66f, 0.15f, 0.48f, 0.05f, 0.3f, 0.1f}}},
        {U'B', {{0.3f, 0.05f, 0.3f,  0.95f, 0.6f,  0.95f, 0.7f,  0.85f, 0.7f,  0.62f, 0.58f, 0.52f,
                 0.3f, 0.52f, 0.62f, 0.52f, 0.74f, 0.4f,  0.74f, 0.15f, 0.62f, 0.05f, 0.3f,  0.05f}}},
        {U'C',
         {{0.73f, 0.85f, 0.58f, 0.95f, 0.4f, 0.93f, 0.28f, 0.75f, 0.25f, 0.5f, 0.28f, 0.25f, 0.4f, 0.07f, 0.58f, 0.05f,
           0.73f, 0.15f}}},
        {U'D',
         {{0.3f, 0.05f, 0.3f, 0.95f, 0.55f, 0.95f, 0.7f, 0.8f, 0.75f, 0.5f, 0.7f, 0.2f, 0.55f, 0.05f, 0.3f, 0.05f}}},
        {U'E', {{0.72f, 0.95f, 0.3f, 0.95f, 0.3f, 0.05f, 0.72f, 0.05f}, {0.3f, 0.52f, 0.62f, 0.52f}}},
        {U'F', {{0.72f, 0.95f, 0.3f, 0.95f, 0.3f, 0.05f}, {0.3f, 0.52f, 0.62f, 0.52f}}},
        {U'G', {{0.73f, 0.85f, 0.58f, 0.95f, 0.4f,  0.93f, 0.28f, 0.75f, 0.25f, 0.5f,  0.28f,
                 0.25f, 0.4f,  0.07f, 0.6f,  0.05f, 0.74f, 0.15f, 0.74f, 0.45f, 0.52f, 0.45f}}},
        {U'H', {{0.28f, 0.95f, 0.28f, 0.05f}, {0.72f, 0.95f, 0.72f, 0.05f}, {0.28f, 0.52f, 0.72f, 0.52f}}},
        {U'I', {{0.487f, 0.906f, 0.484f, 0.096f}}},
        {U'J', {{0.4f, 0.95f, 0.7f, 0.95f, 0.66f, 0.15f, 0.52f, 0.05f, 0.36f, 0.08f, 0.28f, 0.22f}}},
        {U'K', {{0.3f, 0.95f, 0.3f, 0.05f}, {0.72f, 0.95f, 0.3f, 0.4f}, {0.45f, 0.58f, 0.74f, 0.05f}}},
        {U'L', {{0.3f, 0.95f, 0.3f, 0.05f, 0.72f, 0.05f}}},
        {U'M', {{0.22f, 0.05f, 0.25f, 0.95f, 0.5f, 0.45f, 0.75f, 0.95f, 0.78f, 0.05f}}},
        {U'N', {{0.28f, 0.05f, 0.28f, 0.95f, 0.72f, 0.05f, 0.72f, 0.95f}}},
        {U'O', {ring}},
        {U'P', {{0.3f, 0.05f, 0.3f, 0.95f, 0.6f, 0.95f, 0.72f, 0.85f, 0.72f, 0.6f, 0.6f, 0.5f, 0.3f, 0.5f}}},
        {U'Q', {ring, {0.55f, 0.25f, 0.8f, 0.0f}}},
        {U'R',
         {{0.3f, 0.05f, 0.3f, 0.95f, 0.6f, 0.95f, 0.72f, 0.85f, 0.72f, 0.6f, 0.6f, 0.5f, 0.3f, 0.5f, 0.5f, 0.5f, 0.74f,
           0.05f}}},
        {U'S', {{0.72f, 0.85f, 0.55f, 0.95f, 0.38f, 0.93f, 0.27f, 0.8f,  0.32f, 0.6f,
                 0.68f, 0.42f, 0.74f, 0.22f, 0.62f, 0.07f, 0.42f, 0.05f, 0.26f, 0.15f}}},
        {U'T', {{0.22f, 0.95f, 0.78f, 0.95f}, {0.5f, 0.95f, 0.5f, 0.05f}}},
        {U'U', {{0.28f, 0.95f, 0.28f, 0.25f, 0.38f, 0.08f, 0.5f, 0.05f, 0.62f, 0.08f, 0.72f, 0.25f, 0.72f, 0.95f}}},
        {U'V', {{0.25f, 0.95f, 0.5f, 0.05f, 0.75f, 0.95f}}},
        {U'W', {{0.2f, 0.95f, 0.32f, 0.05f, 0.5f, 0.6f, 0.68f, 0.05f, 0.8f, 0.95f}}},
        {U'X', {{0.27f, 0.95f, 0.73f, 0.05f}, {0.73f, 0.95f, 0.27f, 0.05f}}},
        {U'Y', {{0.25f, 0.95f, 0.5f, 0.5f, 0.75f, 0.95f}, {0.5f, 0.5f, 0.5f, 0.05f}}},
        {U'Z', {{0.27f, 0.95f, 0.73f, 0.95f, 0.27f, 0.05f, 0.73f, 0.05f}}},
    };
    return glyphs;
}

} // namespace

void DebugTools::DebugDrawText(std::string_view text, Vector3 position, Color color, float size, float duration)
{
    Vector3 pen = position;
    for (const char32_t character : Text::DecodeLenient(Text::ToUpper(text))) {
        // The continue skips the advance at the end of the loop, so the new line starts exactly at
        // the x of the position.
        if (character == U'\n') {
            pen.x = position.x;
            pen.y += size;
            continue;
        }
        // A space has no strokes in the table, so without this test it would be drawn as the
        // default glyph.
        if (character != U' ')
            DebugDrawChar(character, pen, color, size, duration);
        pen.x += size * Advance;
    }
}

void DebugTools::DebugDrawChar(char32_t character, Vector3 position, Color color, float size, float duration)
{
    // Both branches of the choice below refer to static glyphs, so the strokes are neither copied
    // nor at risk of going away during the loop.
    const auto found = Glyphs().find(character);
    for (const std::vector<float>& stroke : found == Glyphs().end() ? DefaultGlyph() : found->second)
        DebugDrawLines(position, color, size, duration, std::span<const float>(stroke));
}

// Takes the coordinates two at a time. An odd one at the end is dropped: five numbers give two
// points and so one segment.
void DebugTools::DebugDrawLines(Vector3 position, Color color, float size, float duration,
                                std::span<const float> points)
{
    std::vector<Vector3> pairs;
    for (std::size_t i = 0; i + 1 < points.size(); i += 2)
        pairs.emplace_back(points[i], points[i + 1], 0);
    // Position and size go on unapplied, because the overload for points applies them; doing it
    // here as well would scale the text twice.
    DebugDrawLines(position, color, size, duration, std::span<const Vector3>(pairs));
}

// Joins each point to the next, so n points give n - 1 segments and a list of one or none draws
// nothing. A point (0.5, 0.95) with size 2 at position (10, 0, 0) lands on (11, 1.9, 0).
void DebugTools::DebugDrawLines(Vector3 position, Color color, float size, float duration,
                                std::span<const Vector3> points)
{
    // Written as k + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // list.
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
        DebugLines::Add(position + points[k] * size, position + points[k + 1] * size, color, duration);
}

} // namespace ringpath::game
