#include "game/combat/screens/MsgFloatUnit.h"

#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/timing/UpdateEx.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ringpath::game {
namespace {

/// Seconds between two characters of a heal, and of one character's hop.
constexpr float popStep = 0.1f;
constexpr float hopSeconds = 0.5f;
constexpr float hopHeight = 10;

/// Layout units between the text and an icon before it, and kept free at the screen's sides.
constexpr float iconGap = 4;
constexpr float edgeRoom = 12;

void ShowIcon(const Ref<Image>& image, const Ref<Sprite>& sprite)
{
    if (!image)
        return;
    image->GetNode()->SetActive(static_cast<bool>(sprite));
    if (sprite)
        image->SetSprite(sprite);
}

/// Puts a shown icon just before the centred text, whatever its length.
void BeforeText(const Ref<Image>& image, float textWidth)
{
    if (!image || !image->GetNode()->IsActiveSelf())
        return;
    if (const Ref<RectTransform> rect = image->GetNode()->Get<RectTransform>())
        rect->SetAnchoredPosition({-textWidth / 2 - iconGap - rect->Size().x / 2, rect->AnchoredPosition().y});
}

} // namespace

RINGPATH_REGISTER(MsgFloatUnit)

Ref<MsgFloatUnit> MsgFloatUnit::Init(const MsgFloat& request, Ref<MsgFloatCanvas> overlay, int index)
{
    msgFloat = request;
    parent = overlay;
    StopAnimations();
    ShowIcon(icon, request.sprite);
    ShowIcon(trueDamageImage, request.feadSprite);
    if (msg) {
        msg->SetText(request.message);
        msg->ShowAllCharacters();
        if (request.colorGradient)
            msg->SetGradient(*request.colorGradient);
    }
    const Ref<Node> node = GetNode();
    node->SetLocalScale(request.scale);
    if (group)
        group->SetAlpha(1);
    node->MoveToLastSibling();
    node->SetPosition(KeptOnScreen(request.startPos));
    startLocalPos = Vector3(0, 0.1f * static_cast<float>(index), 0);
    if (root)
        root->SetLocalPosition(startLocalPos);

    float life = request.lifeTime;
    if (request.msgAnimType == MsgAnimType::PopPop)
        life = std::max(life, 1 + 0.1f * static_cast<float>(msg ? msg->CharacterCount() : 0));
    framework::UpdateEx::DelayRun(life, {this, [this] { Remove(); }});

    switch (request.msgAnimType) {
    case MsgAnimType::Bigger: DoAnimBigger(); break;
    case MsgAnimType::Jump: DoAnimJump(); break;
    case MsgAnimType::PopPop: DoAnimPopPop(); break;
    case MsgAnimType::Auto:
    case MsgAnimType::UpFloat: DoAnimUpFloat(); break;
    }
    if (msg) {
        msg->SetOutlineColor(request.outlineColor);
        msg->SetColor(request.faceColor);
        msg->SetDilation(request.italicSlant);
    }
    return this;
}

Vector3 MsgFloatUnit::KeptOnScreen(Vector3 position) const
{
    if (!msg)
        return position;
    const float textWidth = msg->PreferredWidth();
    BeforeText(icon, textWidth);
    BeforeText(trueDamageImage, textWidth);
    // A number at the end of a bar near the screen's side would be cut: it moves in, popped to its largest.
    const Ref<Canvas> canvas = GetNode()->GetInParents<Canvas>();
    const float pixels = (canvas ? canvas->ScaleFactor() : 1) * msgFloat.scale.x * 1.5f;
    const float half = (textWidth / 2 + edgeRoom) * pixels;
    const auto width = static_cast<float>(Screen::Width());
    if (2 * half < width)
        position.x = std::clamp(position.x, half, width - half);
    return position;
}

void MsgFloatUnit::StopAnimations()
{
    Tweens::Kill(GetNode());
    Tweens::Kill(this);
    if (root)
        Tweens::Kill(root);
    if (group)
        Tweens::Kill(group);
}

void MsgFloatUnit::FadeOut()
{
    const float L = msgFloat.lifeTime;
    const float t = msgFloat.lerpT;
    if (group)
        Tweens::Fade(group, 0, std::max(L - t, 0.0f)).SetDelay(t).SetEase(Ease::InCubic);
}

void MsgFloatUnit::PopAndShrink(float peak)
{
    const float L = msgFloat.lifeTime;
    const float t = msgFloat.lerpT;
    const Vector3 S = msgFloat.scale;
    const Ref<Node> node = GetNode();
    Tweens::Scale(node, S * peak, t).SetEase(Ease::OutBack);
    Tweens::Scale(node, Vector3(0), t).SetDelay(std::max(L - t, 0.0f)).SetEase(Ease::InExpo);
}

float MsgFloatUnit::StackLift() const
{
    return msgFloat.endOffsetY * 3 * msgFloat.scale.y;
}

void MsgFloatUnit::DoAnimBigger()
{
    const float L = msgFloat.lifeTime;
    const float t = msgFloat.lerpT;
    const Vector3 S = msgFloat.scale;
    const Ref<Node> node = GetNode();
    Tweens::Scale(node, S * 1.5f, t).SetEase(Ease::OutBack);
    Tweens::Scale(node, S, t).SetDelay(std::max(L - t, 0.0f)).SetEase(Ease::InOutCirc);
    FadeOut();
}

void MsgFloatUnit::DoAnimUpFloat()
{
    PopAndShrink(1.15f);
    FadeOut();
    if (root) {
        const float rise = Rng::Cosmetic().Range(30.0f, 40.0f) + StackLift();
        Tweens::LocalMove(root, startLocalPos + Vector3(0, rise, 0), msgFloat.lifeTime).SetEase(Ease::OutCubic);
    }
}

void MsgFloatUnit::DoAnimJump()
{
    PopAndShrink(1.15f);
    FadeOut();
    if (!root)
        return;
    Random& looks = Rng::Cosmetic();
    const auto side = static_cast<float>(looks.Next(30, 70));
    const float sideways = looks.Value() > 0.5f ? side : -side;
    const float rise = static_cast<float>(looks.Next(30, 40)) + StackLift();
    const Tween jump = Tweens::LocalMove(root, startLocalPos + Vector3(sideways, rise, 0), msgFloat.lifeTime);
    if (!jumpYCurve.IsEmpty())
        jump.SetEase(jumpYCurve);
    else
        jump.SetEase(Ease::OutQuad);
}

void MsgFloatUnit::DoAnimPopPop()
{
    if (root) {
        const float rise = Rng::Cosmetic().Range(30.0f, 40.0f) + StackLift();
        Tweens::LocalMove(root, startLocalPos + Vector3(0, rise, 0), msgFloat.lifeTime).SetEase(Ease::OutCubic);
    }
    if (!msg)
        return;
    const int count = msg->CharacterCount();
    msg->SetVisibleCharacters(0);
    for (int i = 0; i < count; ++i)
        Tweens::DelayedCall(this, popStep * static_cast<float>(i), [this, i] {
            msg->SetVisibleCharacters(i + 1);
            Tweens::Value(this, 0.0f, 1.0f, hopSeconds, [this, i](float x) {
                msg->SetGlyphOffset(i, Vector2(0, std::sin(std::numbers::pi_v<float> * x) * hopHeight));
            }).SetEase(Ease::InOutQuad);
        });
    const float t = msgFloat.lerpT;
    Tweens::DelayedCall(this, popStep * static_cast<float>(count) + hopSeconds, [this, t] {
        Tweens::Scale(GetNode(), Vector3(0), t).SetEase(Ease::InExpo);
        if (group)
            Tweens::Fade(group, 0, t).SetEase(Ease::InCubic);
    });
}

void MsgFloatUnit::Remove()
{
    if (!parent)
        return;
    StopAnimations();
    parent->RemoveMsgFloat(this);
    if (msg)
        msg->SetText("");
}

} // namespace ringpath::game
