#pragma once

#include "core/load/TDynamicLoadData.h"
#include "model/member/KELVRAcompconstants.h"

#include <memory>
#include <optional>

class TKelvracompData;

namespace KelvracompInputDialogs {

// A member as it was when a dialog opened: its record, its change flags
// and the two dynamic load data the dialog may edit (either may be
// absent). Restore puts them all back, for Cancel.
class KelvraMemberSnapshot {
public:
    KelvraMemberSnapshot(TKelvracompData& CompData, TDynamicLoadData* Gravity = nullptr,
                         TDynamicLoadData* Lateral = nullptr);
    void Restore();

private:
    TKelvracompData& m_member;
    std::unique_ptr<TBeamDetails> m_record;
    bool m_nonDesign = false;
    bool m_design = false;
    bool m_reaction = false;
    TDynamicLoadData* m_gravity = nullptr;
    TDynamicLoadData* m_lateral = nullptr;
    std::optional<TDynamicLoadData> m_gravityCopy;
    std::optional<TDynamicLoadData> m_lateralCopy;
};

} // namespace KelvracompInputDialogs
