#pragma once

class QWidget;

// Once `window` has painted for the first time and the paint has reached the screen, prints
// "painted", the processor time used so far ("cpu-ms N") and the peak resident size
// ("peak-rss-kib N") on standard output, then quits the application.
void reportFirstPaint(QWidget *window);
