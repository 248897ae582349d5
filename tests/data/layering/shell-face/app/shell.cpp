#include "app/face/outline.h"
