/*
 * Reveals a text in a label as a growing prefix, one more character at each step, with the length
 * of each wait left to the caller's function.
 */
#include "game/story/screens/TypeOut.h"

#include "engine/async/Wait.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "game/presentation/audio/TypewriterSFX.h"

namespace ringpath::game {

Routine TypeOut(OptionalRef<Label> label, std::string text, std::function<float(char32_t)> delay)
{
    // Decoded first so that each step adds one whole character; cutting the encoded string by
    // bytes could split one.
    const std::u32string characters = Text::DecodeLenient(text);
    for (size_t i = 0; i < characters.size(); ++i) {
        if (label)
            label->SetText(Text::Encode(std::u32string_view(characters).substr(0, i + 1)));
        const char32_t c = characters[i];
        if (!Text::IsWhiteSpace(c) && !Text::IsPunctuation(c))
            if (const Ref<TypewriterSFX> clicks = TypewriterSFX::singleton())
                clicks->PlayRandom();
        co_await WaitRealSeconds(delay(c));
    }
}

} // namespace ringpath::game
