#pragma once
// Shows its data item as text in the text component of its scene object.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <string>

#include "binding/dataaware/IDataAware.h"
#include "platform/core/Component.h"

namespace Tether::Controls {

class TextItemPresenter : public engine::Component, public DataAware::IDataAware {
    DROPSTEP_OBJECT(TextItemPresenter)
public:
    // A text is kept as it is, any other value as its text form (none as the empty text).
    void SetData(const DynamicValue& data) override;
    DynamicValue GetData() const override { return DynamicValue(m_data); }

private:
    std::string m_data;
};

}  // namespace Tether::Controls
