// The benchmarks' main: Google Benchmark's own, except that a benchmark that
// stops with an error fails the program, so that its CTest run fails too.
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Hands everything to the reporter the command line chose, counting the errors.
class ErrorCounter : public benchmark::BenchmarkReporter {
public:
    explicit ErrorCounter(benchmark::BenchmarkReporter& display) : m_display(display) {}

    bool ReportContext(const Context& context) override { return m_display.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            m_errors += run.error_occurred ? 1 : 0;
        }
        m_display.ReportRuns(runs);
    }
    void Finalize() override { m_display.Finalize(); }
    int errors() const { return m_errors; }

private:
    benchmark::BenchmarkReporter& m_display;
    int m_errors = 0;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    ErrorCounter counter(*benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&counter);
    benchmark::Shutdown();
    return counter.errors() == 0 ? 0 : 1;
}
