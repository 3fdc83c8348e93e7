#include "framework/component/ComponentsPackage.h"

#include "engine/physics/Rigidbody.h"

namespace ringpath::framework {

Ref<ComponentsPackage> ComponentsPackageChild::operator[](std::string_view path)
{
    if (const auto* known = Find(packages, path))
        return known->get();
    const Ref<Node> descendant = source.GetNode()->Find(path);
    if (!descendant)
        return nullptr;
    return (packages[std::string(path)] = ComponentsPackage::CreateComponentsPackage(descendant)).get();
}

std::unique_ptr<ComponentsPackage> ComponentsPackage::CreateComponentsPackage(Ref<Node> target)
{
    return std::unique_ptr<ComponentsPackage>(new ComponentsPackage(target));
}

Ref<ComponentsPackage> ComponentsPackage::parent()
{
    if (!parentPackage)
        if (const Ref<Node> above = GetNode()->Parent())
            parentPackage = CreateComponentsPackage(above);
    return parentPackage.get();
}

Ref<ConstantForce2D> ComponentsPackage::mConstantForce2D()
{
    return GetOrAdd<ConstantForce2D>();
}

Ref<Rigidbody2D> ComponentsPackage::mRigidbody2D()
{
    return GetOrAdd<Rigidbody2D>([](Rigidbody2D& body) {
        body.simulated = true;
        body.mass = 20;
        body.drag = 20;
        body.angularDrag = 0.05f;
        body.gravityScale = 0;
        body.freezeRotation = true;
    });
}

bool ComponentsPackage::IsRigidBody2DMode() const
{
    const Ref<Rigidbody2D> body = Peek<Rigidbody2D>();
    return body && body->simulated;
}

} // namespace ringpath::framework
