#pragma once

#include "core/load/Kelvraatyp.h"

#include <QString>

#include <vector>

// The load formula parser: turns a span list, location list, magnitude or
// restraint text written over the member's load variables into numbers.
//
// Words are separated by blanks, ",", ";" and "@"; a one-digit word before
// "@" repeats the next value ("3@600"); "[>a,b]" and "[<a b]" choose the
// larger or smaller candidate; everything after an apostrophe is a remark.
// Each word is evaluated by a table-driven shift-reduce parser over numbers,
// load variables, + - * / ^, parentheses and eleven functions.
//
// A text is parsed once into the steps of its words and kept, per thread,
// in a store of fixed size; each evaluation replays the steps over the
// variables of that call, so a kept text gives what a fresh parse gives,
// messages and warnings included. A text of plain numbers keeps its
// results, and one that reads a few variables its last results with the
// values it read, given again while those are the same. Evaluations may
// be nested (a message box may evaluate formulas) or run side by side in
// threads.
namespace newkelvrapars {

// Results that fit in a ParseResultRec.
constexpr int kMaxResults = 20;
// Entries of the parse stack of one word.
constexpr int kMaxStackDepth = 20;

// Evaluates every word of `formula`; gives the number of results, 0 when the
// text holds no value or a word fails (the message is in ParsErrMsg). With
// `convert` the length variables read in metres.
int expand(const QString& formula, const VariablesArray& variables, ParseResultRec& result,
           bool convert);
// As expand, for a text that is part of another (no copy of it is made
// when it was evaluated before).
int expand(QStringView formula, const VariablesArray& variables, ParseResultRec& result, bool convert);

// What a result measures when the length variables are read in metres: a
// plain number, a length in metres (length variables, their sums and
// differences, and their multiples), or a length in millimetres (a length
// in metres times 1000, the conversion written out).
enum class ResultUnit : quint8 { Plain, Metres, Millimetres };

// As expand, also giving the unit of each result (units[k - 1] for result k).
int expand(const QString& formula, const VariablesArray& variables, ParseResultRec& result,
           bool convert, std::vector<ResultUnit>& units);

// Result `index` (1-based) as a real, whatever its type letter.
double GetRealResult(int index, const ParseResultRec& result);

// Replaces each "[<...]" / "[>...]" group by its smallest / largest candidate.
void CheckForMinorMaxVariables(const QString& formula, const VariablesArray& variables,
                               bool convert, QString& output);

// Cuts the first plain "[...]" group out of `formula` into `bracket` (both
// brackets included); nothing when the text holds "[>" or "[<".
void GetSquareBracketString(QString& formula, QString& bracket);

// Puts "0" before every "." that does not follow a digit.
void CheckDecimalPoints(QString& formula);

} // namespace newkelvrapars
