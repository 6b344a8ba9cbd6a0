#include "Host/ProcessTime.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <sstream>

double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    const std::string fields((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The start time is the 22nd field; the 2nd, the program's name in parentheses, may hold spaces.
    std::istringstream rest(fields.substr(fields.rfind(')') + 2));
    std::string skipped;
    for (int field = 3; field < 22 && rest >> skipped; ++field) {
    }
    unsigned long long startTicks = 0;
    rest >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 -
           static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}
