#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "fuzz/FuzzOne.h"
#include "fuzz/FuzzedGame.h"

#include <fmt/format.h>

#include <fstream>

// A template file as the content may hold it, read as the game reads its own, and a copy of it run for a few frames
// in the real game and destroyed. A faulty template is refused with an error in the log; whatever it says, neither
// reading nor running it brings the game down.
namespace ringpath::fuzz {

namespace {

/// Each input is a template of its own, since a template is read once; the game is launched again now and then, so
/// that the templates read so far do not pile up.
constexpr int templatesPerLaunch = 1000;

} // namespace

int FuzzOne(const std::uint8_t* data, std::size_t size)
{
    static int read = 0;
    if (++read % templatesPerLaunch == 0)
        FuzzedGame::Get().Quit();
    FuzzedGame::Get();

    const std::string name = fmt::format("fuzz/Template{}", read);
    const std::filesystem::path file = FuzzedGame::Overlay() / (name + ".yaml");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    FuzzedGame::IndexContent();
    const Ref<Node> original = Resources::Load<Node>(name);
    std::filesystem::remove(file);
    FuzzedGame::IndexContent();
    if (!original)
        return 0;

    const Ref<Node> copy = Instantiate(original);
    FuzzedGame::Step(3);
    if (copy)
        copy->Destroy();
    FuzzedGame::Step();
    return 0;
}

} // namespace ringpath::fuzz
