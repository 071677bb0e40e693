// checkers of Keys records
