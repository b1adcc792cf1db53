// Numbers shared by the shell sample's code and its resource script.
#pragma once

#define IDR_SAMPLE_BAR 200
#define IDR_MISSING_BAR 201
#define ID_SAMPLE_DONE 59280
#define ID_SAMPLE_CANCEL 59281
