// The build number: the file version written at the head of every record file.
#pragma once

constexpr int kBuildVersion = 410;
