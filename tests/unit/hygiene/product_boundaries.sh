#!/bin/sh
# What the program code must never do: wait for a child program in a destructor or anywhere else
# (a job ends the engine's tree and lets it be reaped), and link the editions' UI library from
# outside the editions.
#   product_boundaries.sh ROOT
set -u
root=$1
failed=0
product="platform launcher docshell suite ui companion export printcenter settings tools packaging"
for folder in $product; do
    [ -d "$root/$folder" ] || continue
    found=$(grep -rn --include='*.cpp' --include='*.h' 'waitForFinished' "$root/$folder")
    if [ -n "$found" ]; then
        echo "waits for a program:"
        echo "$found"
        failed=1
    fi
    [ "$folder" = docshell ] && continue
    found=$(grep -rn --include='CMakeLists.txt' 'tavrin_docshell_ui' "$root/$folder")
    if [ -n "$found" ]; then
        echo "links the editions' UI library from outside the editions:"
        echo "$found"
        failed=1
    fi
done
[ $failed -eq 0 ] && echo "product code: no waits for programs, the editions' UI library linked by the editions only"
exit $failed
