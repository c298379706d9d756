// The services table that the tab bar calls for its canvas, texts, events and clipboard.
#include "tabbar/tabbar_services.h"

TabBarServiceTable TabBarServices;
