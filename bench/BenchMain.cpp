// BenchMain: the benchmark program's entry; it puts the stand-in on the headless screen before any window exists.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <thinwin/backend.h>

int main(int argc, char** argv)
{
    // Timings taken on an X server would measure the server, not the stand-in.
    if (!thinwin::SelectBackend("headless")) {
        std::fputs("thinwin_bench: the headless backend is not available\n", stderr);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
