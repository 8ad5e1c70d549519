#include "ci_skip.h"

namespace tavrin::test {

bool runsUnderCi(const QString &value)
{
    // CI services set CI to "true", "1" or a name of their own; only an explicit no is no.
    const QString trimmed = value.trimmed();
    return !trimmed.isEmpty() && trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0
        && trimmed != QLatin1String("0") && trimmed.compare(QLatin1String("no"), Qt::CaseInsensitive) != 0;
}

bool skipsAreFailures()
{
    return runsUnderCi(qEnvironmentVariable("CI"));
}

} // namespace tavrin::test
