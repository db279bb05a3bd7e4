#pragma once

class TKelvraCompCalcData;
class TKelvracompData;

// Whether a member model asks for the "Geometry" and "Loads" buttons of
// the member dialogs: geometry for a first geometry variable of a length,
// width or area, or a member with a spacing; loads for a model with load
// variables or wind on either axis of the calculation data.
namespace MemberModelButtons {

bool Geometry(const TKelvracompData& Member);
bool Loads(const TKelvracompData& Member, TKelvraCompCalcData* Calc);

} // namespace MemberModelButtons
