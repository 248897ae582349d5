#include "app/face/mainwindow.h"
