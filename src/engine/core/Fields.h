#pragma once

#include <boost/describe/class.hpp>

namespace ringpath::engine {
struct Reflection;
struct TypeInfo;
} // namespace ringpath::engine

/// Lists, inside a component or asset class, the fields that templates fill and copies carry, and the methods without
/// parameters that a template may bind by name. The base's list is inherited. Needs `RINGPATH_REGISTER` in the source.
#define RINGPATH_FIELDS(Class, Base, ...)                                                                              \
    friend struct ::ringpath::engine::Reflection;                                                                      \
    using DescribedBase = Base;                                                                                        \
    static const ::ringpath::engine::TypeInfo& StaticType();                                                           \
    BOOST_DESCRIBE_CLASS(Class, (), (__VA_ARGS__), (), ())

/// Builds the class's table of fields and makes its name known to content.
#define RINGPATH_REGISTER(Class)                                                                                       \
    const ::ringpath::engine::TypeInfo& Class::StaticType()                                                            \
    {                                                                                                                  \
        static const auto type = ::ringpath::engine::Reflection::DescribeClass<Class>(#Class);                         \
        return type;                                                                                                   \
    }                                                                                                                  \
    [[maybe_unused]] static const bool isRegistered##Class =                                                           \
        ::ringpath::engine::TypeInfo::Register(#Class, &::ringpath::engine::Reflection::OfClass<Class>);

/// Lists, inside a plain record, the fields that are authored, saved and copied. If the record has a public
/// `OnLoaded()`, that runs after they were read or copied.
#define RINGPATH_RECORD(Record, ...) BOOST_DESCRIBE_CLASS(Record, (), (__VA_ARGS__), (), ())
#define RINGPATH_DERIVED_RECORD(Record, Base, ...) BOOST_DESCRIBE_CLASS(Record, (Base), (__VA_ARGS__), (), ())
