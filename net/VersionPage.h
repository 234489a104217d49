#pragma once

#include <QString>
#include <array>
#include <optional>

// Reading the version page: the maker publishes the newest version as the
// dotted number that follows the marker "Tlmr" and one separator character
// ("Tlmr 4.5.3"). Both version checks, the one at start-up and the one the
// user asks for, read the page here, so they always agree.
namespace VersionPage {

// The version of this program.
inline const QString ProgramVersion = QStringLiteral("4.5.2");

// Major, minor and patch; a part the text leaves out counts 0.
using Version = std::array<int, 3>;

enum class Outcome {
    UpToDate,    // the published version is this one or older
    NewVersion,  // the published version is newer
    Failed,      // the page holds no readable version
};

// The published version: the first "Tlmr" (any case), one separator, then
// digits and "." up to the first other character. It must begin with a digit
// and have at most three parts of at most five digits each; one final "." is
// dropped. Nothing when the page holds no such number.
std::optional<Version> Published(const QString& page);

// The version text of this program as numbers.
Version Program();

Outcome Compare(const QString& page);

}
