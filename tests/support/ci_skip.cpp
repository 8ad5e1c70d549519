#include "ci_skip.h"

namespace tavrin::test {

bool skipsAreFailures()
{
    return qEnvironmentVariable("CI").compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace tavrin::test
