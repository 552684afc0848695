#pragma once
// The line the program asks of a Unix terminal: raw, 8 data bits, no parity,
// 1 stop bit, the receiver on, modem lines ignored, reads that never wait, and
// the flow control the port already had kept.
#include <termios.h>

void MakeDetectorLine(termios& tio, speed_t speed);
