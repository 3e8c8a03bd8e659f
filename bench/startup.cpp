// Start-up and peak memory of the quiz against the bare program, each run as a new process.
//   bench_startup RUNS QUIZ BARE PLAIN MEMORY
// QUIZ, BARE and PLAIN (page 1 in plain widgets) print "painted <monotonic ns> <VmHWM KiB>"
// after their first paint; MEMORY --peak prints "peak <VmHWM KiB>" after one full pass.
#include "stats.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the child gets
// the same environment.
extern char **environ;

namespace {

// The painted programs read the same clock for their line of output. It is common to all processes
// of the system, so the start taken here can be subtracted from a time taken there.
long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

struct Run
{
    long long startedNs = 0;
    std::string line; // the child's first line of output
    double cpuMs = 0; // user and system time of the child, to its exit
};

// Runs a program to its end with its standard output on a pipe. Each failure, be it the pipe, the
// start, a non-zero exit or no output, ends the benchmark, so a returned Run has a line and stands
// for a successful process. The first element is used as a path; PATH is not searched.
Run spawn(const std::vector<std::string> &command)
{
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in the order they are added: the write end must become its
    // standard output before the two original descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    // Only borrows the strings of command, which outlive the call. posix_spawn wants pointers to
    // non-const char but does not change the text, and it needs the closing null pointer to find
    // the end.
    std::vector<char *> argv;
    for (const std::string &arg : command)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);

    Run run;
    pid_t pid = 0;
    // Taken right before the start, so that creating the process counts as part of the start-up
    // time.
    run.startedNs = monotonicNs();
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its copy of the write end. While it stayed open, fgets would wait
    // for ever on a child that exits without printing, as the pipe would not reach its end.
    close(out[1]);
    // posix_spawn returns the error number itself, hence strerror(error) and not errno.
    if (error != 0) {
        std::fprintf(stderr, "bench_startup: cannot start %s: %s\n", argv[0], std::strerror(error));
        std::exit(1);
    }
    std::FILE *from = fdopen(out[0], "r");
    char buffer[256];
    if (std::fgets(buffer, sizeof buffer, from))
        run.line = buffer;
    // Closed before the wait: a child that went on writing could otherwise block on a full pipe
    // while the parent waits for it to exit.
    std::fclose(from);
    int status = 0;
    rusage usage{};
    // Repeats the wait when a signal interrupts it. wait4 also fills in the resources used by this
    // one child.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    // Seconds and microseconds are summed apart and brought to milliseconds: 0.15 s of user time
    // and 0.03 s of system time give 180.
    run.cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || run.line.empty()) {
        std::fprintf(stderr, "bench_startup: %s failed (status %d, output \"%s\")\n", argv[0],
                     status, run.line.c_str());
        std::exit(1);
    }
    return run;
}

struct FirstPaint
{
    double ms;
    double cpuMs;
    double peakMiB;
};

FirstPaint firstPaint(const std::string &program)
{
    const Run run = spawn({program});
    long long paintedNs = 0;
    long peakKiB = 0;
    // Both numbers must be read; a line in another form ends the benchmark.
    if (std::sscanf(run.line.c_str(), "painted %lld %ld", &paintedNs, &peakKiB) != 2) {
        std::fprintf(stderr, "bench_startup: %s said \"%s\"\n", program.c_str(), run.line.c_str());
        std::exit(1);
    }
    return {double(paintedNs - run.startedNs) / 1e6, run.cpuMs, double(peakKiB) / 1024.0};
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: bench_startup RUNS QUIZ BARE PLAIN MEMORY\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string memory = argv[5];
    const std::vector<std::string> programs{argv[2], argv[3], argv[4]};
    // Indexes ms, cpu and peak below, so the order must match that of the list programs.
    enum { Quiz, Bare, Plain };

    // Warm the page cache and the font caches first; those runs do not count.
    for (int i = 0; i < 3; ++i)
        for (const std::string &program : programs)
            firstPaint(program);
    std::vector<double> ms[3], cpu[3], peak[3];
    for (int i = 0; i < runs; ++i) {
        // Interleaved, each in turn first, so that drift in the machine falls on all alike.
        for (std::size_t k = 0; k < programs.size(); ++k) {
            // Round 0 runs the programs as 0, 1, 2, round 1 as 1, 2, 0 and round 2 as 2, 0, 1; the
            // results are still stored under the program's own index.
            const std::size_t side = (k + std::size_t(i)) % programs.size();
            const FirstPaint p = firstPaint(programs[side]);
            ms[side].push_back(p.ms);
            cpu[side].push_back(p.cpuMs);
            peak[side].push_back(p.peakMiB);
        }
    }
    const std::vector<double> &quizMs = ms[Quiz], &bareMs = ms[Bare], &plainMs = ms[Plain];
    const std::vector<double> &quizCpu = cpu[Quiz], &bareCpu = cpu[Bare];
    const std::vector<double> &quizPeak = peak[Quiz], &barePeak = peak[Bare];
    const double ratio = bench::median(quizMs) / bench::median(bareMs);
    bench::printRow("start-up to first paint, ms (median, p10–p90, " + std::to_string(runs) +
                        " runs each)",
                    bench::spread(quizMs, 1), bench::spread(bareMs, 1), bench::fixed(ratio, 2),
                    "≤ 1.3", ratio <= 1.3);
    // This row and those below pass no goal, so printRow shows a dash as their verdict; only the
    // first row is judged.
    bench::printRow("processor time of the same runs, ms (user + system)",
                    bench::spread(quizCpu, 1), bench::spread(bareCpu, 1),
                    bench::fixed(bench::median(quizCpu) / bench::median(bareCpu), 2));
    bench::printRow("start-up to first paint, ms, against page 1 in plain Qt widgets",
                    bench::spread(quizMs, 1), bench::spread(plainMs, 1),
                    bench::fixed(bench::median(quizMs) / bench::median(plainMs), 2));

    std::vector<double> passPeak;
    for (int i = 0; i < 5; ++i) {
        // A new process for each sample: VmHWM is a high-water mark, so a further pass in the same
        // process could not show a lower peak.
        const Run run = spawn({memory, "--peak"});
        long kib = 0;
        if (std::sscanf(run.line.c_str(), "peak %ld", &kib) != 1) {
            std::fprintf(stderr, "bench_startup: %s said \"%s\"\n", memory.c_str(),
                         run.line.c_str());
            return 1;
        }
        passPeak.push_back(double(kib) / 1024.0);
    }
    bench::printRow("peak resident memory at first paint, MiB (VmHWM)", bench::spread(quizPeak, 1),
                    bench::spread(barePeak, 1),
                    bench::fixed(bench::median(quizPeak) / bench::median(barePeak), 2));
    bench::printRow("peak resident memory after a full pass, MiB (VmHWM; bare: at first paint)",
                    bench::spread(passPeak, 1), bench::spread(barePeak, 1),
                    bench::fixed(bench::median(passPeak) / bench::median(barePeak), 2));
    return 0;
}
