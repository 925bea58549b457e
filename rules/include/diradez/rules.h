// The identity number rules in one include: region table, number layout and check digit,
// random source and generation, integer conversion and checking, and the layouts in use today.
//
// Every entry refuses values outside its stated range with std::invalid_argument naming the
// argument, except the inline steps of bulk loops (writeNumber, writeSerialAndCheckDigit,
// writeLayoutNumber), whose callers check once before the loop.
//
// What each header offers (every function is documented where it is declared):
//   region.h              regionTable(), regionAt(index), regionIndexOf(letter), regionCodeOf("A"),
//                         RegionIndex (a list index that can only be 0 to 25)
//   number.h              weightedSum(), checkDigitForSum(), checkDigit(), numberText()
//   random_source.h       RandomSource: seed(), shortDraw(), longDraw(), random(n)
//   clock.h               clockSeed(), subSecondSeed(), setSecondsClock() for tests and tools
//   generate.h            GeneratorState; drawSingleNumber(), drawBatchNumber() from a source you
//                         seed; makeSingleNumber(), makeBatch() seeded from the clock
//   integer_conversion.h  toInt32() throwing ConversionError, tryToInt32()
//   check.h               checkNumber() giving a Verdict or throwing ConversionError,
//                         verdictMessage(), restAfterLetter()
//   bulk_check.h          BulkChecker: checkNumber's verdicts without exceptions, fast
//   conversion_scanner.h  ConversionScanner: the conversion fed a piece at a time (its state
//                         in conversion_progress.h)
//   draw_stream.h         DrawStream: a seeded source's long draws, several at a time
//   bulk_generate.h       drawSerialDigits(), writeNumber(): batch numbers by the million
//   utf8.h                scanUtf8(), characterLength(), decodeCharacter(), cutAtCharacter()
//   byte_order.h          loadLittleEndian64(): eight bytes as one word on any machine
//   digit_word.h          DigitWord: eight digits as one word, tested and weighted at once
//   identifier_table.h    kIdentifierRows (one row per identifier: name, words, position 2's
//                         characters, holders), checkKinds() (desktop, each row, the groups)
//   choice.h              readRegion(), readSex(): a region or sex as a user names one
//   layout.h              Layout (a row of the identifier table): layoutOf(), judgeLayout(),
//                         SexDigit (a sex that can only be 1 or 2)
//   layout_check.h        LayoutChecker: judgeLayout's judgements, fast; layoutChecker(set)
//   layout_generate.h     LayoutRequest: drawLayoutNumber(), and drawLayout(), writeLayoutNumber()
//                         for numbers by the million
//   explanation.h         explainDesktop(), explainLayout(), explanationWord(): what check
//                         --explain tells of a text's positions, in its words
//   judge.h               Judge: one judge for every kind (desktop, a row, a group), giving the
//                         verdict, the reason and the explanation's fields as words
#pragma once

#include "diradez/bulk_check.h"
#include "diradez/bulk_generate.h"
#include "diradez/byte_order.h"
#include "diradez/digit_word.h"
#include "diradez/check.h"
#include "diradez/choice.h"
#include "diradez/clock.h"
#include "diradez/conversion_progress.h"
#include "diradez/conversion_scanner.h"
#include "diradez/draw_stream.h"
#include "diradez/explanation.h"
#include "diradez/generate.h"
#include "diradez/identifier_table.h"
#include "diradez/integer_conversion.h"
#include "diradez/judge.h"
#include "diradez/layout.h"
#include "diradez/layout_check.h"
#include "diradez/layout_generate.h"
#include "diradez/number.h"
#include "diradez/random_source.h"
#include "diradez/region.h"
#include "diradez/utf8.h"
