// checkers of Contracts records
