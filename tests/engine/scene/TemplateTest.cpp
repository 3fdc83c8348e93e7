/*
 * Builds node trees and assets from YAML text and checks the live objects, or the error messages,
 * that come out. Content is first laid down under a path with AddContent, and Spawn or Resources
 * then resolves templates, parameters, theme tokens and references into Ore and Rack instances.
 * The fields of Rack cover numbers, text, colours, optional references, a list of records and an
 * event, so most tests need no other component. Instance ids, copying and frame-delayed loading
 * are checked on the same types.
 */
#include "engine/scene/AuthoredEvent.h"
#include "engine/scene/Theme.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using testing::ElementsAre;

// The names are matched as they stand in YAML and listed in declaration order in errors, as in
// "should be one of 铜, 铁".
enum class Metal { 铜, 铁 };
RINGPATH_ENUM(Metal, 铜, 铁)

struct Ore : Asset {
    Metal metal = Metal::铜;
    OptionalRef<Ore> smeltsTo;
    RINGPATH_FIELDS(Ore, Asset, metal, smeltsTo)
};
RINGPATH_REGISTER(Ore)

struct Hook {
    // A plain Ref has to be filled: a hook written without `holds` is an error, while the
    // OptionalRef fields of Rack may stay empty.
    Ref<Node> holds;
    int load = 1;
    RINGPATH_RECORD(Hook, holds, load)
};

struct Rack : Component {
    void OnLoaded() override { Require(数量 >= 0, "cannot hold less than nothing"); }
    // Standing in the field list below is what lets YAML name it as a listener, `onBump: Rack.整理`.
    void 整理() { ++tidied; }

    int 数量 = 0;
    std::string label;
    Color paint;
    OptionalRef<Rack> next;
    OptionalRef<Ore> ore;
    std::vector<Hook> hooks;
    AuthoredEvent<> onBump;
    // Not in the field list. It counts the calls of 整理, which shows whose rack an event reached.
    int tidied = 0;
    RINGPATH_FIELDS(Rack, Component, 数量, label, paint, next, ore, hooks, onBump, 整理)
};
RINGPATH_REGISTER(Rack)

class TallRack : public Rack {
public:
    float Height() const { return height; }

private:
    float height = 2;
    RINGPATH_FIELDS(TallRack, Rack, height)
};
RINGPATH_REGISTER(TallRack)

using TemplateTest = EngineTest;

TEST_F(TemplateTest, ATemplateUsesAnotherWithParametersOverridesAndASlot)
{
    // `wall` points at another token, so $paint.wall takes two steps to reach #000080. The quotes
    // matter: a bare # after a space begins a YAML comment.
    AddContent("Theme.yaml", "paint: {dark: '#000080', wall: $paint.dark}");
    // `${owner}` is filled in within a text, `$count` stands for a whole value, and `$$` yields
    // one dollar sign.
    AddContent("fixtures/Shed.yaml", R"(
params: {owner: nobody, count: 1}
slot: Inside
Rack: {label: "${owner}'s, $$5", 数量: $count, paint: $paint.wall}
children:
  - {name: Door, Rack: {数量: 7, label: door}}
  - {name: Walls, Rack: {}, children: [{name: Inside}]}
)");
    // The path matches although its case differs from the file's. Overrides merge field by field,
    // so Door gets 数量 8 and keeps its label, while `~` removes the component altogether.
    const Ref<Node> shed = Spawn(R"(
use: FIXTURES/shed
with: {owner: 岩牙}
position: [1, 2]
Rack: {next: 架子}
override:
  Door: {active: false, Rack: {数量: 8}}
  Walls: {Rack: ~}
children:
  - {name: 架子, TallRack: {height: 3.5, 数量: 4, enabled: false}}
)");
    const Ref<Rack> rack = shed->Get<Rack>();
    EXPECT_EQ(rack->label, "岩牙's, $5");
    // `count` is not passed, so the default from `params` holds.
    EXPECT_EQ(rack->数量, 1);
    EXPECT_EQ(rack->paint.ToHex(), "000080");
    EXPECT_EQ(Theme::Get<Color>("paint.wall"), rack->paint);
    EXPECT_EQ(shed->Position(), Vector3(1, 2, 0));

    const Ref<Node> door = shed->Find("Door");
    EXPECT_FALSE(door->IsActive());
    EXPECT_EQ(door->Get<Rack>()->数量, 8);
    EXPECT_EQ(door->Get<Rack>()->label, "door");
    EXPECT_FALSE(shed->Find("Walls")->Get<Rack>());

    // Children given by the user of a template land in its slot, here the node Inside under Walls.
    const Ref<TallRack> tall = shed->Find("Walls/Inside/架子")->Get<TallRack>();
    // `next` names a node of the user's own text and asks for a Rack; the derived TallRack
    // satisfies it.
    EXPECT_EQ(rack->next, tall);
    EXPECT_EQ(tall->Height(), 3.5f);
    EXPECT_EQ(tall->数量, 4);
    EXPECT_FALSE(tall->IsEnabled());
}

TEST_F(TemplateTest, ACopyTakesTheCurrentStateAndPointsIntoItself)
{
    const Ref<Node> room = Spawn(R"(
children:
  - name: Left
    Rack: {next: Right, hooks: [{holds: Coat, load: 3}], onBump: Rack.整理}
    children: [{name: Coat}]
  - {name: Right, Rack: {}}
)");
    const Ref<Rack> original = room->GetInChildren<Rack>();
    original->label = "changed";
    int heard = 0;
    // This listener is added in code, not authored in YAML, and must not travel with the copy.
    original->onBump.Add(original, [&] { ++heard; });

    const Ref<Rack> copy = Instantiate(original, room);
    EXPECT_EQ(copy->label, "changed");
    // Coat lies inside the copied node, so the reference moves to the copy's own Coat. Right lies
    // outside it, so `next` still names the same rack as before.
    EXPECT_EQ(copy->hooks.at(0).holds, copy->GetNode()->Find("Coat"));
    EXPECT_EQ(copy->hooks.at(0).load, 3);
    EXPECT_EQ(copy->next, original->next);

    copy->onBump();
    // The authored listener now calls 整理 on the copy: one tidy there, none on the original, and
    // nothing heard.
    EXPECT_THAT((std::array{copy->tidied, original->tidied, heard}), ElementsAre(1, 0, 0));
}

TEST_F(TemplateTest, ResourcesAreFoundByPathAndFolderAndMayReferToEachOther)
{
    // `each` supplies fields to every entry of `many`, and an entry may replace them, as `a` does
    // with its metal. The two ores refer to each other, so neither can be complete before the
    // other exists.
    AddContent("Ores.yaml", R"(
each: {asset: Ore, metal: 铁}
many:
  z: {smeltsTo: Ores/a}
  a: {smeltsTo: ores/Z, metal: 铜}
  base: {abstract: true}
)");
    // The metal comes by way of the abstract base, which itself has it from `each`.
    AddContent("Ores/deep/rare.yaml", "use: Ores/base");
    AddContent("Ores/notes.txt", "矿");
    AddContent("fixtures/Rack.yaml", "Rack: {next: /fixtures/Rack, ore: {metal: 铁}}");

    std::vector<std::string> names;
    for (Ref<Ore> ore : Resources::LoadAll<Ore>("ores"))
        names.push_back(fmt::format("{} {}", ore->Name(), ore->metal));
    // Entries keep the order in which they are written, z before a. The abstract base and the text
    // file are left out.
    EXPECT_THAT(names, ElementsAre("z 铁", "a 铜", "rare 铁"));
    const Ref<Ore> z = Resources::Load<Ore>("Ores/z");
    EXPECT_EQ(z->smeltsTo->smeltsTo, z);
    EXPECT_EQ(Resources::LoadText("ORES/notes"), "矿");
    EXPECT_EQ(Resources::LoadText("Ores/notes.txt"), "矿");

    const Ref<Rack> rack = Resources::Load<Rack>("fixtures/Rack");
    EXPECT_TRUE(rack->GetNode()->IsTemplate());
    EXPECT_EQ(rack->ore->metal, Metal::铁);
    EXPECT_THROW(rack->GetNode()->DestroyNow(), Error);

    // Absence is an empty reference, not an exception. That goes for a folder, a text file, a path
    // that climbs out with `..` and an empty path alike.
    for (const char* absent : {"Ores/none", "Ores", "Ores/notes", "../content/Ores/z", ""})
        EXPECT_FALSE(Resources::Load<Ore>(absent)) << absent;

    Ref<Ore> loaded;
    Resources::LoadAsync<Ore>("Ores/z", {rack, [&](Ref<Ore> ore) { loaded = ore; }});
    // The callback waits for a frame, even though this ore has already been loaded.
    EXPECT_FALSE(loaded);
    Step();
    EXPECT_EQ(loaded, z);
}

TEST_F(TemplateTest, AnAssetKeepsItsIdentityWhateverWasMadeBeforeIt)
{
    AddContent("Ores.yaml", "each: {asset: Ore}\nmany: {a: {}, b: {}}");
    const int a = Resources::Load<Ore>("Ores/a")->InstanceId();
    const int b = Resources::Load<Ore>("Ores/b")->InstanceId();
    EXPECT_NE(a, b);
    // Assets count below zero and nodes above it, so the two kinds cannot share an id.
    EXPECT_LT(a, 0);
    EXPECT_GT(Node::Create("counted")->InstanceId(), 0);

    Relaunch();
    // Fifty nodes and the reversed loading order would shift any id handed out by a running
    // counter.
    for (int i = 0; i < 50; ++i)
        Node::Create("before");
    EXPECT_EQ(Resources::Load<Ore>("Ores/b")->InstanceId(), b);
    EXPECT_EQ(Resources::Load<Ore>("Ores/a")->InstanceId(), a);
}

TEST_F(TemplateTest, AMistakeIsOneErrorWithFileLineAndField)
{
    AddContent("fixtures/a.yaml", "children:\n  - use: fixtures/b");
    AddContent("fixtures/b.yaml", "name: b\nuse: fixtures/a");
    AddContent("fixtures/broken.yaml", "asset: Ore\n\nmetal: 金");
    AddContent("fixtures/plain.yaml", "name: plain");
    // Each pair holds a YAML text and a part of the message it must give. Line numbers count from
    // 1 within the file at fault, so a mistake inside a template names the template's file, not
    // the spawned text.
    const std::pair<const char*, const char*> cases[] = {
        {"name: x\nRak: {}", ":2: Rak: is neither a component"},
        {"Rack:\n  label: a\n  lable: b", ":3: Rack.lable: no such field"},
        {"Rack:\n  数量: 1.5", ":2: Rack.数量: should be a whole number, not \"1.5\""},
        {"Rack:\n  数量: 3000000000", ":2: Rack.数量: should be from"},
        {"Rack:\n  paint: #ffffff", ":2: Rack.paint: should be a colour"},
        {"Rack: {数量: -1}", ":1: Rack: cannot hold less than nothing"},
        {"Rack: {next: Nowhere}", ":1: Rack.next: there is no Rack \"Nowhere\""},
        {"Rack: {next: A}\nchildren: [{name: A}]", "/A is no Rack"},
        {"Rack: {next: A}\nchildren: [{name: A}, {name: A}]", ":1: next: \"A\" could be several nodes"},
        {"Rack:\n  hooks:\n    - load: 2", ":3: Rack.hooks.holds: this reference must be filled"},
        {"Rack: {onBump: Rack.Tidy}", ":1: Rack.onBump: Rack lists no method Tidy"},
        {"Rack: {label: $nothing}", ":1: label: there is no parameter or theme token \"nothing\""},
        {"Rack: {ore: fixtures/broken}", "fixtures/broken.yaml:3: Ore.metal: should be one of 铜, 铁"},
        {"use: fixtures/a", "fixtures/b.yaml:2: use: templates use each other in a circle"},
        {"use: fixtures/none", ":1: use: there is no template"},
        {"use: fixtures/plain\nwith: {size: 1}", ":2: size: fixtures/plain has no such parameter"},
        {"use: fixtures/plain\noverride: {Lid: {}}", ":2: Lid: there is no node"},
        {"position: [1, 2, 3, 4]", ":1: position: should have 2 to 3 items"},
        {"name: a\nname: b", ":2: name: stands twice"},
        {"name: a\nRack: {label: [", ".yaml:3: "},
        {"name: a\n\nRack: {label: \xff}", ".yaml:3: invalid leading UTF-8"},
    };
    for (auto [yaml, error] : cases) {
        SCOPED_TRACE(yaml);
        // A mistake yields an empty reference rather than an exception.
        EXPECT_FALSE(Spawn(yaml));
        ExpectError(error);
    }
    // The loop has already reported this file, so a second load fails silently.
    EXPECT_FALSE(Resources::Load<Ore>("fixtures/broken"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "the same mistake is reported only once";
}

} // namespace
} // namespace ringpath
