// checkers of Credentials records
