#pragma once

/// Wall time since this process was started, as the system counts it, so that loading the program is included.
double SecondsSinceProcessStart();
