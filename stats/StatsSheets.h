#pragma once

// Names the analysis-of-variance, F-probability and descriptives sheets
// ("ANOVAWindow", "ProbabilityWindow", "DescriptivesWindow") for the keys
// that open them by name. Builds none of them.
void RegisterStatsSheets();
