class Bad { int x = "s"; void m() { undefined(); } }
