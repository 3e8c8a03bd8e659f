#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// Medians and spreads of samples, and the rows of the printed table.
namespace bench {

// The value below which that fraction of the samples lies (nearest rank).
inline double quantile(std::vector<double> samples, double fraction)
{
    if (samples.empty())
        return 0.0;
    std::sort(samples.begin(), samples.end());
    const auto last = samples.size() - 1;
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(last) + 0.5);
    return samples[std::min(rank, last)];
}

inline double median(const std::vector<double> &samples)
{
    return quantile(samples, 0.5);
}

// "median (p10–p90)" with that many decimals.
inline std::string spread(const std::vector<double> &samples, int decimals)
{
    char text[96];
    std::snprintf(text, sizeof text, "%.*f (%.*f–%.*f)", decimals, median(samples), decimals,
                  quantile(samples, 0.1), decimals, quantile(samples, 0.9));
    return text;
}

inline void printRow(const std::string &what, const std::string &quiz,
                     const std::string &reference, const std::string &ratio,
                     const std::string &goal = {}, bool met = true)
{
    const std::string verdict = goal.empty() ? "–" : goal + (met ? " met" : " **missed**");
    std::printf("| %s | %s | %s | %s | %s |\n", what.c_str(), quiz.c_str(), reference.c_str(),
                ratio.c_str(), verdict.c_str());
    std::fflush(stdout);
}

inline std::string fixed(double value, int decimals)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

} // namespace bench
