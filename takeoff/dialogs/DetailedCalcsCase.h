#pragma once

class TDesignData;
class TKelvraCompCalcData;

// The calculation a member dialog hands to the detailed calculations view.
// The dialog's design keeps only its results in the design mark (the ratio,
// the combination that governs it and on which axis), not the analysis of
// every combination, so the view is told that combination: it opens at it
// and names it as the critical one, as the dialog's "loaded to" line does.
namespace DetailedCalcsCase {

void RecordGoverningCombination(const TDesignData& Design, TKelvraCompCalcData& Calc);

} // namespace DetailedCalcsCase
