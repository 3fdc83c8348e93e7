#pragma once

#include "engine/core/ValueCodec.h"

namespace ringpath::engine {

struct Description;

/// Reads authored fields: it forgives nothing, and follows references to resources and to the nodes of a template.
class ContentReader : public Reader {
public:
    /// `here` is the node whose component is being read; null outside templates.
    explicit ContentReader(Description* here = nullptr) : here(here) {}

    bool IsAuthored() const override { return true; }
    Handle ReadReference(const Data& data, const ReferenceType& wanted) override;
    BoundMethod ReadMethod(const Data& data) override;

private:
    Object* FindNode(const Data& data) const;
    Object& FindTarget(const Data& data, const ReferenceType& wanted);

    Description* here;
};

} // namespace ringpath::engine
