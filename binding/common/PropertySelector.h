#pragma once
// An expression over an object that yields a value, in the forms that naming a property
// needs: a member read (a field or a property getter, named as it was registered), a
// conversion of what another selector yields, or anything else (a constant, a call).
//
//     PropertySelector::Member<&ViewModel::title>()                      reads "title"
//     PropertySelector::Member<&ViewModel::child>().Then<&Child::name>()  reads "name" of "child"
//     PropertySelector::Member<&ViewModel::count>().Converted()          converts a read of "count"
#include <memory>
#include <string>

#include "platform/reflect/Registration.h"

namespace Tether::Common {

namespace detail {
// The class that declares a data member or a getter.
template <class P> struct MemberClass;
template <class C, class M> struct MemberClass<M C::*> { using Type = C; };
template <class C, class R> struct MemberClass<R (C::*)() const> { using Type = C; };
template <class C, class R> struct MemberClass<R (C::*)()> { using Type = C; };
}  // namespace detail

class PropertySelector {
public:
    enum class Body { MemberAccess, Conversion, Other };

    // A read of the member M of the selector's argument, an object of type Of (by default the
    // class that declares M; name the derived class for a member registered there).
    template <auto M, class Of = typename detail::MemberClass<decltype(M)>::Type> static PropertySelector Member() {
        return PropertySelector(Body::MemberAccess,
                                RegisteredName(engine::reflect::TypeOf<Of>(), engine::reflect::MemberKey<M>()));
    }
    // A read of the member M of what this selector yields: the body is that last read.
    template <auto M, class Of = typename detail::MemberClass<decltype(M)>::Type> PropertySelector Then() const {
        return Member<M, Of>();
    }
    // What this selector yields, converted to another type.
    PropertySelector Converted() const {
        PropertySelector conversion(Body::Conversion, {});
        conversion.operand_ = std::make_shared<const PropertySelector>(*this);
        return conversion;
    }
    // A constant, or the result of an operation.
    static PropertySelector Other() { return PropertySelector(Body::Other, {}); }

    Body Form() const { return body_; }
    // The member read, for a member access.
    const std::string& MemberName() const { return member_; }
    // The converted selector, for a conversion.
    const PropertySelector* Operand() const { return operand_.get(); }

private:
    PropertySelector(Body body, std::string member) : body_(body), member_(std::move(member)) {}
    // The name under which the member was registered on the type or one of its bases.
    static std::string RegisteredName(const engine::reflect::TypeInfo& type, const void* member);

    Body body_;
    std::string member_;
    std::shared_ptr<const PropertySelector> operand_;
};

}  // namespace Tether::Common
