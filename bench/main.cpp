#include "Report.h"
#include "Sections.h"

/// Always succeeds: a figure that depends on the machine must not fail a build.
int main() {
    Bench::Report report;
    report.Section("Engine", Bench::MeasureEngine);
    report.Section("Framework", Bench::MeasureFramework);
    report.Section("Events", Bench::MeasureEvents);
    report.PrintScore();
}
