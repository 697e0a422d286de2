// The cells of a line tool stroke: from the start cell's centre toward the end cell, one
// cell per step, the end cell last, at most 200 cells.
#pragma once

#include <functional>

constexpr int kMaxLineCells = 200;

void WalkLineCells(int nStartX, int nStartY, int nEndX, int nEndY, const std::function<void(int x, int y)>& visit);
